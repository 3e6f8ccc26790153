/*
 * Turns rectangles, textures and triangles measured from the bottom-left corner, with y growing
 * upwards, into SDL render calls, whose y grows downwards. `Fill` and `Draw` round to whole pixels
 * through `ToSdl`, and `DrawSliced` is nine calls of `Draw`. A painter keeps the screen size found
 * at its construction and assumes that the renderer does not clip yet, so build it after
 * `screen::BeginDrawing`, which resets the clip.
 */
#include "platform/graphics/Painter.h"

#include "platform/graphics/Screen.h"
#include "platform/graphics/Sdl.h"

#include <SDL.h>

#include <array>

namespace zarnok {
namespace {

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so moving a shape by whole pixels
// does not change how its edges round.
int Round(float value)
{
    return static_cast<int>(std::floor(value + 0.5f));
}

SDL_Color ToSdl(Color color)
{
    const auto byte = [](float value) { return static_cast<Uint8>(Round(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Rounds the edges and not the size, so that neighbours meet without a seam.
SDL_Rect Snap(Vec2 low, Vec2 high)
{
    return {Round(low.x), Round(low.y), Round(high.x) - Round(low.x), Round(high.y) - Round(low.y)};
}

SDL_Rect ToSdl(const Rect& area, const Rect& screen)
{
    SDL_Rect rect = Snap(area.min, area.Max());
    // SDL wants the top edge: on a screen 480 high, an area from y 10 to 30 starts at 480 - 10 -
    // 20 = 450.
    rect.y = Round(screen.size.y) - rect.y - rect.h;
    return rect;
}

} // namespace

Painter::Painter() : _screen{{}, screen::Size()}, _clip(_screen) {}

void Painter::SetClip(const Rect& clip)
{
    if (std::exchange(_clip, clip) == clip)
        return;
    const SDL_Rect rect = ToSdl(clip, _screen);
    SDL_RenderSetClipRect(sdl::Renderer(), clip == _screen ? nullptr : &rect);
}

void Painter::Fill(const Rect& area, Color color) const
{
    const SDL_Color ink = ToSdl(color);
    const SDL_Rect rect = ToSdl(area, _screen);
    if (ink.a == 0 || SDL_RectEmpty(&rect))
        return;
    SDL_SetRenderDrawColor(sdl::Renderer(), ink.r, ink.g, ink.b, ink.a);
    SDL_RenderFillRect(sdl::Renderer(), &rect);
}

void Painter::Draw(const Texture& texture, const Rect& area, Color tint, const Rect& part, float degrees) const
{
    const SDL_Color ink = ToSdl(tint);
    const SDL_Rect from = Snap(part.min * texture.Size(), part.Max() * texture.Size());
    const SDL_Rect to = ToSdl(area, _screen);
    if (!texture._texture || ink.a == 0 || SDL_RectEmpty(&to) || area.Intersect(_clip).IsEmpty())
        return;

    // The blend mode and the tint stay on the SDL texture after the call, so each draw sets all of
    // them anew.
    const bool opaque = texture._format == Texture::Format::Rgb && ink.a == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(texture._texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture._texture, ink.r, ink.g, ink.b);
    SDL_SetTextureAlphaMod(texture._texture, ink.a);
    if (degrees == 0)
        SDL_RenderCopy(sdl::Renderer(), texture._texture, &from, &to);
    else
        SDL_RenderCopyEx(sdl::Renderer(), texture._texture, &from, &to, degrees, nullptr, SDL_FLIP_NONE);
}

void Painter::DrawSliced(const Texture& texture, const Rect& area, Color tint, float rimInTexture,
                         float rimOnScreen) const
{
    // At most half the area, so that opposite rims never overlap. An area 20 wide with a rim of 16
    // gets 10, and its middle column, now empty, is dropped by `Draw`.
    const float rim = std::min({std::round(rimOnScreen), area.size.x / 2, area.size.y / 2});
    const Vec2 cut = Vec2{1, 1} * std::round(rimInTexture) / texture.Size();
    const std::array x{area.min.x, area.min.x + rim, area.Max().x - rim, area.Max().x};
    // From the top down, to pair with `v`, which counts from the texture's top.
    const std::array y{area.Max().y, area.Max().y - rim, area.min.y + rim, area.min.y};
    const std::array u{0.0f, cut.x, 1 - cut.x, 1.0f};
    const std::array v{0.0f, cut.y, 1 - cut.y, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Draw(texture, {{x[column], y[row + 1]}, {x[column + 1] - x[column], y[row] - y[row + 1]}}, tint,
                 {{u[column], v[row]}, {u[column + 1] - u[column], v[row + 1] - v[row]}});
}

void Painter::FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c) const
{
    const auto convert = [&](const Vertex& vertex) {
        // Corners keep their fractions here; only y is flipped.
        return SDL_Vertex{{vertex.position.x, _screen.size.y - vertex.position.y}, ToSdl(vertex.color), {}};
    };
    const std::array corners{convert(a), convert(b), convert(c)};
    SDL_RenderGeometry(sdl::Renderer(), nullptr, corners.data(), corners.size(), nullptr, 0);
}

} // namespace zarnok
