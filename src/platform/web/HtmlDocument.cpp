#include "platform/web/HtmlDocument.h"

#include "platform/codec/Strings.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Painter.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <cstring>

namespace zarnok {
namespace {

// The library recurses once for each level of nesting and runs on the main thread.
constexpr std::size_t kMostBytes = std::size_t{256} * 1024;
constexpr std::ptrdiff_t kMostTags = 2000;
constexpr double kMostLayoutSteps = 1e6;
/// The bytes in each piece of a broken word: few, so that lines end near the edge; not too few, for the pieces are
/// kept.
constexpr std::size_t kPieceBytes = 16;

// The library ships no default style sheet.
constexpr auto kDefaultStyles = R"(
    html, body, div, p, h1, h2, h3, h4, ul, ol, dl, dt, dd, hr, pre, blockquote, form,
    header, footer, main, nav, section, article { display: block }
    head, script, style, title, meta, link, template, img { display: none }
    html { color: black }
    body { margin: 8px }
    p, ul, ol, dl, pre, blockquote { margin: 1em 0 }
    h1, h2, h3, h4 { margin: 0.7em 0; font-weight: bold }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.2em }
    b, strong, th { font-weight: bold }
    i, em { font-style: italic }
    a, u { text-decoration: underline }
    a { color: #0645AD }
    br { display: block }
    pre { white-space: pre }
    hr { margin: 0.5em 0; border-top: 1px solid gray }
    ul, ol, dd, blockquote { padding-left: 28px }
    ul { list-style-type: disc } ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table } thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row } td, th { display: table-cell; padding: 2px }
)";

/// Blanks only; the empty text is none.
bool IsBlank(std::string_view text)
{
    return !text.empty() && text.find_first_not_of(" \t\n\r\f") == std::string_view::npos;
}

Color ToColor(litehtml::web_color color)
{
    const auto channel = [](litehtml::byte value) { return static_cast<float>(value) / 255; };
    return {channel(color.red), channel(color.green), channel(color.blue), channel(color.alpha)};
}

/// About how many times something is placed. A box that shrinks to fit lays its content out up to three times, so the
/// work grows exponentially with their nesting, and a page of a few hundred bytes could hold the app for hours.
double LayoutSteps(const litehtml::element& element)
{
    double content = 0;
    for (std::size_t child = 0; child < element.get_children_count(); ++child)
        content += LayoutSteps(*element.get_child(static_cast<int>(child)));

    const litehtml::style_display display = element.get_display();
    const bool shrinks = display == litehtml::display_table || display == litehtml::display_inline_table ||
                         display == litehtml::display_inline_block || element.get_float() != litehtml::float_none ||
                         element.get_element_position() > litehtml::element_position_relative;
    return 1 + (shrinks ? 3 : 1) * content;
}

/// The library draws the whole page once, into a list of marks; a frame replays those that are in view.
class LiteDocument final : public HtmlDocument, private litehtml::document_container {
public:
    LiteDocument(const std::string& html, float width, float scale) : _width(static_cast<int>(width)), _scale(scale)
    {
        _context.load_master_stylesheet(kDefaultStyles);
        _document = litehtml::document::createFromUTF8(html.c_str(), this, &_context);
    }

    bool IsTooComplex() const { return _document->root() && LayoutSteps(*_document->root()) > kMostLayoutSteps; }

    void Render()
    {
        _document->render(_width);
        const litehtml::position all(0, 0, _width, _document->height());
        _document->draw(0, 0, 0, &all);
    }

    // The document hands its fonts back to this object, so it must go first.
    ~LiteDocument() override { _document.reset(); }

    float Height() const override { return static_cast<float>(_document->height()); }
    Color Background() const override { return _background; }

    std::string LinkAt(Vec2 point) const override
    {
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        const auto root = _document->root();
        for (auto at = root ? root->get_element_by_point(x, y, x, y) : nullptr; at; at = at->parent())
            if (const char* target = at->get_attr("href"))
                return target;
        return {};
    }

    std::string PlainText() const override
    {
        std::string text;
        for (const Mark& mark : _marks)
            if (!mark.word.empty())
                text += mark.word + ' ';
        return text;
    }

    std::vector<Word> Words() const override
    {
        std::vector<Word> words;
        for (const Mark& mark : _marks)
            if (!mark.word.empty() && !IsBlank(mark.word))
                words.push_back({mark.word, mark.offset, mark.size, mark.font});
        return words;
    }

    void Draw(Painter& painter, Vec2 topLeft, const Rect& clip) override
    {
        for (Mark& mark : _marks) {
            const Vec2 corner{std::round(topLeft.x + mark.offset.x), std::round(topLeft.y - mark.offset.y)};
            const Rect area{{corner.x, corner.y - mark.size.y}, mark.size};
            if (area.Intersect(clip).IsEmpty()) {
                mark.texture.reset();
            } else if (mark.word.empty()) {
                painter.Fill(area, mark.color);
            } else {
                if (!mark.texture)
                    mark.texture = mark.font.Render(mark.word);
                if (mark.texture)
                    painter.Draw(*mark.texture, area, mark.color);
            }
        }
    }

private:
    /// A word, or without one a filled box; in screen pixels from the page's corner.
    struct Mark {
        Vec2 offset;
        Vec2 size;
        Color color;
        std::string word;
        Font font;
        std::unique_ptr<Texture> texture;
    };

    Vec2 ToScreen(int x, int y) const
    {
        return {std::round(static_cast<float>(x) * _scale), std::round(static_cast<float>(y) * _scale)};
    }

    int ToCss(int pixels) const { return static_cast<int>(std::lround(static_cast<float>(pixels) / _scale)); }
    int CeilToCss(int pixels) const { return static_cast<int>(std::ceil(static_cast<float>(pixels) / _scale)); }

    void AddBox(const litehtml::position& box, litehtml::web_color color)
    {
        const Vec2 offset = ToScreen(box.left(), box.top());
        if (color.alpha > 0 && box.width > 0 && box.height > 0)
            _marks.push_back({offset, ToScreen(box.right(), box.bottom()) - offset, ToColor(color)});
    }

    // A font's handle is its place in `_fonts`, counted from 1.
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style style,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override
    {
        constexpr int kLargestFont = 200;
        const Font& font =
            _fonts.emplace_back(Font{.pixelSize = static_cast<int>(ToScreen(std::clamp(size, 1, kLargestFont), 0).x),
                                     .bold = weight >= 600,
                                     .italic = style == litehtml::fontStyleItalic,
                                     .underline = (decoration & litehtml::font_decoration_underline) != 0});
        if (metrics) {
            metrics->height = ToCss(font.LineHeight());
            metrics->ascent = ToCss(font.Ascent());
            metrics->descent = metrics->height - metrics->ascent;
            metrics->x_height = size / 2;
            metrics->draw_spaces = font.underline;
        }
        return _fonts.size();
    }

    // Each word and each blank is measured alone and placed on whole CSS pixels, which may be fractions of a screen
    // pixel, so rounding to the nearest could eat a blank of a pixel or two. A word rounds up, so that what follows
    // never starts on its picture; a blank takes the pen's advance over it, which a lone blank's width falls short
    // of, and at least a screen pixel.
    int text_width(const char* text, litehtml::uint_ptr handle) override
    {
        const Font& font = _fonts[handle - 1];
        if (IsBlank(text))
            return CeilToCss(static_cast<int>(std::strlen(text)) * std::max(1, font.SpaceAdvance()));
        return CeilToCss(font.Width(text));
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& box) override
    {
        const Font& font = _fonts[handle - 1];
        const Vec2 corner = ToScreen(box.x, box.y);
        Vec2 size{static_cast<float>(font.Width(text)), static_cast<float>(font.LineHeight())};
        if (IsBlank(text))
            size.x = ToScreen(box.right(), 0).x - corner.x; // a drawn blank, underlined, spans the gap
        if (size.x > 0)
            _marks.push_back({corner, size, ToColor(color), text, font});
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override
    {
        AddBox(marker.pos, marker.color);
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override
    {
        if (paint.is_root && paint.color.alpha > 0)
            _background = ToColor(paint.color).WithAlpha(1);
        else
            AddBox(paint.clip_box, paint.color);
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override
    {
        const auto add = [this](const litehtml::border& side, const litehtml::position& strip) {
            if (side.style > litehtml::border_style_hidden)
                AddBox(strip, side.color);
        };
        add(borders.top, {box.x, box.y, box.width, borders.top.width});
        add(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        add(borders.left, {box.x, box.y, borders.left.width, box.height});
        add(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    // One mark is one texture, and the library never breaks a word. A word too wide for the view is broken anywhere,
    // as browsers do under `overflow-wrap: anywhere`, so that a page of one huge word costs what any page does.
    void split_text(const char* text, const std::function<void(const char*)>& on_word,
                    const std::function<void(const char*)>& on_space) override
    {
        const auto split = [&](const char* word) {
            const std::string_view whole = word;
            const Font normal{.pixelSize = static_cast<int>(ToScreen(get_default_font_size(), 0).x)};
            if (whole.size() <= kPieceBytes || normal.Width(word) <= ToScreen(_width, 0).x) {
                on_word(word);
                return;
            }
            for (std::size_t start = 0; start < whole.size();) {
                std::size_t end = std::min(start + kPieceBytes, whole.size());
                while (end < whole.size() && (static_cast<unsigned char>(whole[end]) & 0xC0) == 0x80)
                    ++end; // Not inside a letter's bytes.
                on_word(std::string(whole.substr(start, end - start)).c_str());
                start = end;
            }
        };
        document_container::split_text(text, split, on_space);
    }

    void transform_text(std::string& text, litehtml::text_transform transform) override
    {
        if (transform == litehtml::text_transform_uppercase)
            text = strings::ToUpper(text);
        else if (transform == litehtml::text_transform_lowercase)
            text = strings::ToLower(text);
    }

    void get_client_rect(litehtml::position& client) const override { client = {0, 0, _width, _width * 9 / 16}; }

    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = _width;
        media.height = media.device_height = _width * 9 / 16;
    }

    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What this layer does without.
    void delete_font(litehtml::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        return nullptr;
    }

    int _width;
    float _scale;
    Color _background;
    std::vector<Font> _fonts;
    std::vector<Mark> _marks;
    litehtml::context _context;
    litehtml::document::ptr _document;
};

} // namespace

Result<std::unique_ptr<HtmlDocument>> HtmlDocument::LayOut(const std::string& html, float width, float scale)
{
    if (html.size() > kMostBytes || std::ranges::count(html, '<') > kMostTags)
        return Error{"the page is too large"};
    auto document = std::make_unique<LiteDocument>(html, width, scale);
    if (document->IsTooComplex())
        return Error{"the page is too deeply nested"};
    document->Render();
    return std::unique_ptr<HtmlDocument>(std::move(document));
}

std::string HtmlDocument::Resolve(const std::string& base, const std::string& reference)
{
    return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
}

} // namespace zarnok
