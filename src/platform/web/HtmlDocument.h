#pragma once

#include "platform/Result.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/scene/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace zarnok {

class Painter;

/// A page of HTML laid out for one width: text, boxes and links, with neither scripts, forms nor pictures.
/// Lengths are CSS pixels, counted down from the page's top-left corner.
class HtmlDocument {
public:
    /// `scale` is screen pixels for each CSS pixel. Fails for a page that would take too long to lay out.
    static Result<std::unique_ptr<HtmlDocument>> LayOut(const std::string& html, float width, float scale);
    /// `reference` as an address of its own, read as a link on the page at `base`.
    static std::string Resolve(const std::string& base, const std::string& reference);

    virtual ~HtmlDocument() = default;

    virtual float Height() const = 0;
    /// What shows wherever the page does not reach.
    virtual Color Background() const = 0;
    /// The target of the link at this point, or the empty text.
    virtual std::string LinkAt(Vec2 point) const = 0;
    /// Every word drawn, with a blank after each; a word too wide for the view comes in the pieces that the lines hold.
    virtual std::string PlainText() const = 0;
    struct Word {
        std::string text;
        /// In screen pixels from the page's corner, y down: where `Draw` puts the word's picture.
        Vec2 offset;
        Vec2 size;
        Font font;
    };
    /// The words in the order drawn.
    virtual std::vector<Word> Words() const = 0;
    /// Draws what falls within `clip`, with the page's corner at the screen point `topLeft`.
    virtual void Draw(Painter& painter, Vec2 topLeft, const Rect& clip) = 0;
};

} // namespace zarnok
