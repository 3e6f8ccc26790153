/*
 * Draws sprites, run-time textures and plain rectangles in a tint, and fades them over time.
 * Update moves the rendered alpha towards its target, and each Draw mixes that alpha into its
 * colour through Shade. RawImage and an Image without a border pass their rectangle through Frame,
 * which settles the area to fill and the part of the picture to fill it with.
 */
#include "platform/ui/Image.h"

#include "platform/graphics/Painter.h"

namespace zarnok::ui {
namespace {

struct Framing {
    Rect area;
    Rect part;
};

// A 100x100 picture in a 200x100 area has the ratio (2, 1). Fit then draws it 100x100 in the
// middle, while Cover fills the area with the middle half of the part's height.
Framing Frame(const Rect& area, const Rect& part, Vec2 pictureSize, Image::Aspect aspect)
{
    if (aspect == Image::Aspect::Stretch || area.IsEmpty())
        return {area, part};
    const Vec2 ratio = area.size / pictureSize;
    if (aspect == Image::Aspect::Fit) {
        const Vec2 size = pictureSize * std::min(ratio.x, ratio.y);
        return {{area.Center() - size / 2, size}, part};
    }
    const Vec2 kept = part.size * ratio / std::max(ratio.x, ratio.y);
    return {area, {part.Center() - kept / 2, kept}};
}

} // namespace

void Graphic::CrossFadeAlpha(float target, float seconds)
{
    // Setting both alphas at once also keeps a zero duration out of the division below.
    if (seconds <= 0)
        return SetRenderedAlpha(target);
    _targetAlpha = target;
    _fadeSpeed = std::abs(target - _alpha) / seconds;
}

void Graphic::Update()
{
    _alpha = MoveTowards(_alpha, _targetAlpha, _fadeSpeed * Clock::DeltaTime());
}

Color Graphic::Shade(Color own, const View& view) const
{
    const Color shaded = own.WithAlpha(own.a * _alpha) * view.tint;
    return IsGrey() ? shaded.Greyed() : shaded;
}

void Image::SetNativeSize()
{
    if (!sprite)
        return;
    object().transform.anchorMax = object().transform.anchorMin;
    object().transform.sizeDelta = sprite.NativeSize();
}

void Image::Draw(Painter& painter, const View& view)
{
    const Color tint = Shade(color, view);
    if (tint.a <= 0 || view.Area().IsEmpty())
        return;
    if (!sprite)
        return painter.Fill(view.Area(), tint);

    const Vec2 native = sprite.NativeSize();
    if (sprite.Border() > 0) {
        // The border is in the sprite's native units, so it is converted twice: a border of 10 on
        // a sprite 100 wide is 20 pixels in a texture 200 wide, and on screen it follows the
        // scale.
        if (const Texture* texture = sprite.TextureFor(native * view.RasterScale(), IsGrey()))
            painter.DrawSliced(*texture, view.Area(), tint, sprite.Border() * texture->Size().x / native.x,
                               sprite.Border() * view.placement.scale.x);
        return;
    }
    // This first framing, in raster pixels, serves just to ask for a texture of the right size.
    const Vec2 pixels = Frame({{}, view.placement.size * view.RasterScale()}, {}, native, aspect).area.size;
    const auto [area, part] = Frame(view.Area(), Painter::kWhole, native, aspect);
    if (const Texture* texture = sprite.TextureFor(pixels, IsGrey()))
        painter.Draw(*texture, area, tint, part, degrees);
}

void SpriteRenderer::Draw(Painter& painter, const View& view)
{
    const Color tint = Shade(color, view);
    if (!sprite || tint.a <= 0)
        return;
    const Vec2 native = sprite.NativeSize();
    const Vec2 size = native * view.placement.scale;
    if (const Texture* texture = sprite.TextureFor(native * view.RasterScale(), IsGrey()))
        painter.Draw(*texture, {view.Area().Center() - size / 2, size}, tint);
}

void RawImage::Draw(Painter& painter, const View& view)
{
    if (!texture)
        return;
    // The proportions kept are those of the chosen part: half the width of a 512x256 texture
    // counts as 256x256.
    const auto [area, part] = Frame(view.Area(), uvRect, texture->Size() * uvRect.size, aspect);
    painter.Draw(*texture, area, Shade(color, view), part);
}

} // namespace zarnok::ui
