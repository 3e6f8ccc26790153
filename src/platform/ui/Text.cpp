/*
 * Turns a string into styled spans, lays them out to fit a box and draws the result run by run.
 * The setters rebuild the spans through Parse, which also drops the cached sizes. Draw and the
 * queries about a view go through FitInto, which keeps one layout, with the textures rendered for
 * it, until the style or the box changes. Measuring makes throwaway layouts and leaves that one
 * alone.
 */
#include "platform/ui/Text.h"

#include "platform/codec/Strings.h"
#include "platform/graphics/Painter.h"

#include <utf8cpp/utf8.h>

#include <bit>
#include <limits>

namespace zarnok::ui {
namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();

} // namespace

void Text::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    Parse();
}

void Text::SetRichText(bool richText)
{
    _richText = richText;
    Parse();
}

void Text::SetCapitals(bool capitals)
{
    _capitals = capitals;
    Parse();
}

void Text::Parse()
{
    std::string shown;
    // Later steps throw on broken bytes or decode them unchecked, so the text has to be valid
    // UTF-8 from here on.
    utf8::replace_invalid(_text.begin(), _text.end(), std::back_inserter(shown));
    std::ranges::replace(shown, '\t', ' ');
    // Taken as signed, the bytes of letters beyond ASCII would count as below a blank and vanish.
    // Carriage returns go, so "\r\n" makes one break.
    std::erase_if(shown, [](unsigned char c) { return c < ' ' && c != '\n'; });
    _spans = _richText || shown.empty() ? ParseRichText(shown) : std::vector{TextSpan{shown}};
    // Capitals come after parsing, since tags are matched in lower case.
    if (_capitals)
        for (TextSpan& span : _spans)
            span.text = strings::ToUpper(span.text);
    _unwrapped = _wrapped = _box = {};
}

TextLayout::Style Text::StyleFor(float width, float scale) const
{
    // The extra pixel keeps a text that was measured to fit from wrapping over a rounding error.
    return {fontSize, bold, scale, wrap ? static_cast<int>(width * scale + 1) : kUnlimited};
}

Vec2 Text::Measure(Measured& cache, const TextLayout::Style& style) const
{
    // The style carries fontSize, bold and the wrap width, so a change to those public fields is
    // noticed here without a setter.
    if (cache.style != style) {
        const TextLayout layout(_spans, style);
        cache = {style, Vec2{static_cast<float>(layout.width), static_cast<float>(layout.height)} / style.scale};
    }
    return cache.size;
}

Extent Text::MeasureWidth(float canvasScale)
{
    return {0, Measure(_unwrapped, {fontSize, bold, canvasScale, kUnlimited}).x};
}

Extent Text::MeasureHeight(float width, float canvasScale)
{
    const float height = Measure(_wrapped, StyleFor(width, canvasScale)).y;
    return {wrap ? height * minScale : height, height};
}

void Text::FitInto(const View& view)
{
    const Vec2 box = view.placement.size * view.RasterScale();
    TextLayout::Style style = StyleFor(view.placement.size.x, view.RasterScale());
    if (_box.style == style && (_box.size - box).Length() < 0.5f)
        return;
    // The key is the style before shrinking; the loop below changes `style`, and storing that
    // would miss on the next call.
    _box = {style, box};

    constexpr float kStep = 0.05f;
    // With minScale 0.6 the ninth round lays out at 0.6; the next share, 0.55, is below 0.575 and
    // ends the loop. The half step keeps rounding from losing that last round.
    for (int steps = 1;; ++steps) {
        _layout = TextLayout(_spans, style);
        // A text that fits just by cutting a word still counts as too large and shrinks on.
        _fits = !_layout.brokeWord && _layout.width <= box.x + 1 && _layout.height <= box.y + 1;
        const float share = 1 - kStep * steps;
        if (_fits || share < minScale - kStep / 2)
            break;
        style.scale = view.RasterScale() * share;
    }
    if (ellipsis && _layout.width > box.x + 1)
        Shorten(style, box.x);
}

void Text::Shorten(const TextLayout::Style& style, float width)
{
    const std::u32string letters = utf8::utf8to32(_spans.front().text);
    const auto keeping = [&](std::size_t count) {
        return TextLayout(std::vector{TextSpan{utf8::utf32to8(letters.substr(0, count) + U'…')}}, style);
    };
    // Finds how many letters fit beside the "…" by trying powers of two downwards. Of 10 letters
    // with room for 6: 8 is too wide, 4 fits, 6 fits, 7 does not.
    std::size_t fitting = 0;
    for (std::size_t step = std::bit_floor(letters.size()); step > 0; step /= 2)
        if (keeping(fitting + step).width <= width)
            fitting += step;
    _layout = keeping(fitting);
    _fits = true;
}

bool Text::Overflows(const View& view)
{
    FitInto(view);
    return !_fits;
}

Rect Text::InkArea(const View& view)
{
    FitInto(view);
    const Rect area = view.Area();
    const float zoom = view.placement.scale.x / view.RasterScale();
    // The anchors run in rows of three: MiddleRight is 5, so row 1 and column 2 give a share of
    // (1, 0.5). The order of the enum matters here and in Draw.
    const auto anchor = std::div(static_cast<int>(alignment), 3);
    const Vec2 share{static_cast<float>(anchor.rem) / 2, static_cast<float>(anchor.quot) / 2};
    const Vec2 size = Vec2{static_cast<float>(_layout.width), static_cast<float>(_layout.height)} * zoom;
    return {area.min + (area.size - size) * Vec2{share.x, 1 - share.y}, size};
}

std::size_t Text::LineCount(const View& view)
{
    FitInto(view);
    return _layout.lines.size();
}

void Text::Draw(Painter& painter, const View& view)
{
    const Rect area = view.Area();
    if (_spans.empty() || area.Intersect(view.clip).IsEmpty())
        return;
    FitInto(view);

    const float zoom = view.placement.scale.x / view.RasterScale();
    const auto anchor = std::div(static_cast<int>(alignment), 3);
    const Vec2 share{static_cast<float>(anchor.rem) / 2, static_cast<float>(anchor.quot) / 2};
    // y grows upwards, so lines start near the top edge and go down. A text 40 high, centred in
    // 100, starts 30 below that edge.
    float top = area.Max().y - (area.size.y - _layout.height * zoom) * share.y;
    for (auto& line : _layout.lines) {
        const float left = area.min.x + (area.size.x - line.width * zoom) * share.x;
        const float baseline = top - line.ascent * zoom;
        top -= line.height * zoom;
        // By now `top` is the line's lower edge.
        if (top > view.clip.Max().y || top + line.height * zoom < view.clip.min.y)
            continue;

        for (auto& run : line.runs) {
            if (!run.texture)
                run.texture = run.font.Render(run.text);
            if (!run.texture)
                continue;
            const Vec2 size = run.texture->Size() * zoom;
            // Placing a run by its own ascent puts runs of different sizes on one baseline.
            const Vec2 corner{std::round(left + run.x * zoom),
                              std::round(baseline + run.font.Ascent() * zoom - size.y)};
            if (shadow) {
                const Vec2 drop{0, std::max(1.0f, std::round(run.font.pixelSize * zoom / 14))};
                painter.Draw(*run.texture, {corner - drop, size}, Shade(*shadow, view));
            }
            painter.Draw(*run.texture, {corner, size}, Shade(run.color.value_or(color), view));
        }
    }
}

} // namespace zarnok::ui
