#include "platform/graphics/Pixels.h"

#include "platform/graphics/Sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <mutex>

namespace zarnok {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// SDL keeps an error text for each thread, and frees it only for threads that it has started itself.
struct ThreadCleanup {
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

Stream Open(std::string_view bytes)
{
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::mutex surfaces;

} // namespace

std::unique_lock<std::mutex> sdl::LockSurfaces()
{
    thread_local const ThreadCleanup cleanup;
    return std::unique_lock(surfaces);
}

Result<Pixels> sdl::TakePixels(SDL_Surface* surface)
{
    const Surface source(surface, SDL_FreeSurface);
    const Surface converted(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                            SDL_FreeSurface);
    if (!converted)
        return Error{SDL_GetError()};
    // Rows of four-byte pixels need no padding.
    const auto* bytes = static_cast<const std::uint8_t*>(converted->pixels);
    return Pixels{converted->w, converted->h, {bytes, bytes + converted->pitch * converted->h}};
}

Result<Pixels> Pixels::Decode(std::string_view file)
{
    const auto lock = sdl::LockSurfaces();
    const Stream stream = Open(file);
    // SDL's readers of the rarer formats trust what a damaged file says: the SVG reader leaks, the XCF one asks for
    // exabytes. Our pictures and the downloaded ones are PNG or JPEG.
    if (stream && !IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get()))
        return Error{"neither a PNG nor a JPEG file"};
    return sdl::TakePixels(stream ? IMG_Load_RW(stream.get(), 0) : nullptr);
}

Result<Pixels> Pixels::RasteriseSvg(std::string_view svg, int width, int height)
{
    const auto lock = sdl::LockSurfaces();
    const Stream stream = Open(svg);
    return sdl::TakePixels(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
}

Result<std::string> Pixels::EncodePng() const
{
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t{4} * width * height)
        return Error{"the pixels do not match the picture's size"};
    const auto lock = sdl::LockSurfaces();

    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0)
        return Error{SDL_GetError()};
    return png;
}

} // namespace zarnok
