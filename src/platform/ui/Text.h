#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"

namespace zarnok::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A label in UTF-8. It wraps at its box's width and shrinks when the box is too small.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}) { SetText(text); }

    float fontSize = 26;
    bool bold = false;
    bool wrap = true;
    /// The smallest share of the font size that it shrinks to.
    float minScale = 0.6f;
    /// For a line without tags: what does not fit even then gives way to "…".
    bool ellipsis = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Drawn beneath the letters, a little lower.
    std::optional<Color> shadow;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// Off unless asked for, so that a name or a server's message is never read as tags.
    void SetRichText(bool richText);
    /// Shows the text in capitals; `GetText` still gives it as it was set.
    void SetCapitals(bool capitals);

    /// Whether the text leaves its box, or had a word cut, even at its smallest.
    bool Overflows(const View& view);
    /// The part of the screen that its letters take, as they are drawn.
    Rect InkArea(const View& view);
    std::size_t LineCount(const View& view);

    Extent MeasureWidth(float canvasScale) override;
    Extent MeasureHeight(float width, float canvasScale) override;
    void Draw(Painter& painter, const View& view) override;

private:
    struct Measured {
        TextLayout::Style style{};
        Vec2 size;
    };

    void Parse();
    TextLayout::Style StyleFor(float width, float scale) const;
    Vec2 Measure(Measured& cache, const TextLayout::Style& style) const;
    void FitInto(const View& view);
    void Shorten(const TextLayout::Style& style, float width);

    std::string _text;
    bool _richText = false;
    bool _capitals = false;
    std::vector<TextSpan> _spans;
    Measured _unwrapped;
    Measured _wrapped;
    Measured _box;
    TextLayout _layout;
    bool _fits = true;
};

} // namespace zarnok::ui
