/*
 * Wraps an SDL texture together with its size, format and sampling. Without a renderer `_texture`
 * stays null, and the other methods then skip SDL but keep their checks and settings.
 */
#include "platform/graphics/Texture.h"

#include "platform/graphics/Sdl.h"

#include <SDL.h>

namespace zarnok {

Texture::Texture(int width, int height, Format format) : _width(width), _height(height), _format(format)
{
    Create(SDL_TEXTUREACCESS_STREAMING);
    // SDL leaves a new texture's contents undefined, so zeros are written first.
    if (_texture)
        Upload(std::vector<std::byte>(static_cast<std::size_t>(Pitch()) * height));
}

Texture::Texture(const Pixels& pixels) : _width(pixels.width), _height(pixels.height), _format(Format::Rgba)
{
    Create(SDL_TEXTUREACCESS_STATIC);
    Upload(std::as_bytes(std::span(pixels.rgba)));
}

Texture::~Texture()
{
    // A closed renderer has taken its textures with it.
    if (_texture && sdl::Renderer())
        SDL_DestroyTexture(_texture);
}

bool Texture::Upload(std::span<const std::byte> bytes)
{
    // SDL reads as many bytes as pitch and height imply, so a shorter span would be read past its
    // end.
    if (bytes.size() != static_cast<std::size_t>(Pitch()) * _height)
        return false;
    return !_texture || SDL_UpdateTexture(_texture, nullptr, bytes.data(), Pitch()) == 0;
}

void Texture::SetSampling(Sampling sampling)
{
    _sampling = sampling;
    if (_texture)
        SDL_SetTextureScaleMode(_texture, sampling == Sampling::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void Texture::Create(int access)
{
    if (!sdl::Renderer())
        return;
    const auto format = _format == Format::Rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    _texture = SDL_CreateTexture(sdl::Renderer(), format, access, _width, _height);
    // A new SDL texture does not know the sampling chosen here.
    SetSampling(_sampling);
}

} // namespace zarnok
