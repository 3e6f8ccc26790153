/*
 * Turns tagged text into spans of one style each, and breaks spans into lines measured in pixels.
 * ParseRichText keeps a stack of open tags and starts a new span at each tag it accepts. The
 * TextLayout constructor feeds the spans in order to a LineBreaker, which cuts them into words,
 * gathers these into runs of one font and colour, and adds up the layout's size line by line.
 */
#include "platform/ui/TextLayout.h"

#include "platform/codec/Strings.h"

#include <utf8cpp/utf8.h>

namespace zarnok::ui {
namespace {

bool IsDigit(char letter)
{
    return letter >= '0' && letter <= '9';
}

// A private-use character that stands for a "<" that opens no tag. One that came in as text shows as "<" too; no
// font draws it anyway.
constexpr std::string_view kLiteralLess = "\uE03C";

std::optional<Color> ParseColor(std::string_view text)
{
    if (text == "yellow")
        return Color::Hex(0xFFEB04);
    const auto value = text.starts_with('#') ? strings::ParseInt64(text.substr(1), 16) : std::nullopt;
    // Other lengths are refused, so a tag with "#FFF" stays text.
    if (value && text.size() == 7)
        return Color::Hex(*value);
    // The last two digits are the opacity: #FF000080 gives red at 128/255, about half.
    if (value && text.size() == 9)
        return Color::Hex(*value >> 8, static_cast<float>(*value & 0xFF) / 255);
    return std::nullopt;
}

/// The style that an opening tag gives, or nothing when it is not one.
std::optional<TextSpan> Apply(std::string_view tag, TextSpan style)
{
    if (tag == "b") {
        style.bold = true;
    } else if (tag == "i") {
        style.italic = true;
    } else if (tag == "u") {
        style.underline = true;
    } else if (const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt) {
        style.color = color;
    } else if (const auto size = tag.starts_with("size=") ? strings::ParseDouble(tag.substr(5)) : std::nullopt) {
        // Bounds what a text can ask for: size=900 gives 200.
        style.size = std::clamp(*size, 1.0, 200.0);
    } else {
        return std::nullopt;
    }
    return style;
}

/// Fills lines greedily, word by word.
class LineBreaker {
public:
    LineBreaker(TextLayout& layout, const TextLayout::Style& style) : _layout(layout), _style(style) {}

    void Add(const TextSpan& span)
    {
        _font = {static_cast<int>(std::lround(span.size.value_or(_style.size) * _style.scale)),
                 span.bold || _style.bold, span.italic, span.underline};
        _color = span.color;
        // A run has one font and colour, so a new span never extends the run of the one before.
        _runIsOpen = false;
        for (std::string_view rest = span.text; !rest.empty();) {
            if (rest.front() == '\n') {
                EndLine();
                rest.remove_prefix(1);
                continue;
            }
            // A word comes with the blanks before it, and ends after a hyphen or slash, save a slash between digits:
            // a date stays whole.
            auto end = rest.find_first_of(" \n-/", rest.find_first_not_of(' '));
            while (end != std::string_view::npos && end > 0 && end + 1 < rest.size() && rest[end] == '/' &&
                   IsDigit(rest[end - 1]) && IsDigit(rest[end + 1]))
                end = rest.find_first_of(" \n-/", end + 1);
            if (end != std::string_view::npos && (rest[end] == '-' || rest[end] == '/'))
                ++end;
            // "well-known 24/12" comes as "well-", "known" and " 24/12". For the last word `end`
            // is npos, hence the min below.
            AddWord(rest.substr(0, end));
            rest.remove_prefix(std::min(end, rest.size()));
        }
    }

    void EndLine()
    {
        // A blank line has no run to take its height from, so the current font gives it.
        if (_line.runs.empty())
            _line.height = _font.LineHeight();
        _layout.width = std::max(_layout.width, _line.width);
        _layout.height += _line.height;
        _layout.lines.push_back(std::exchange(_line, {}));
        _runIsOpen = false;
    }

private:
    void AddWord(std::string_view word)
    {
        if (Append(word, false))
            return;
        if (!_line.runs.empty())
            EndLine();
        // Blanks where the line wraps are dropped; those that fit after a line feed stay.
        word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));
        if (word.empty() || Append(word, false))
            return;

        _layout.brokeWord = true;
        for (auto next = word.begin(); next != word.end();) {
            const auto start = next;
            // This step needs valid UTF-8, which Text::Parse provides; a letter cut short would
            // carry it past the word's end.
            utf8::unchecked::next(next);
            // The first letter on a line goes in at any width, so a box narrower than a letter
            // still gets one on each line.
            if (!Append({start, next}, _line.runs.empty())) {
                EndLine();
                Append({start, next}, true);
            }
        }
    }

    bool Append(std::string_view piece, bool evenIfTooWide)
    {
        std::string text = (_runIsOpen ? _line.runs.back().text : "").append(piece);
        const int x = _runIsOpen ? _line.runs.back().x : _line.width;
        // Measures the whole run anew, as the widths of its parts need not add up to its own.
        const int width = _font.Width(text);
        if (x + width > _style.maxWidth && !evenIfTooWide)
            return false;

        // The longer text replaces the open run, whose text and start were copied above.
        if (std::exchange(_runIsOpen, true))
            _line.runs.pop_back();
        _line.runs.push_back({std::move(text), _font, _color, x, width});
        _line.width = x + width;
        _line.ascent = std::max(_line.ascent, _font.Ascent());
        _line.height = std::max(_line.height, _font.LineHeight());
        return true;
    }

    TextLayout& _layout;
    const TextLayout::Style& _style;
    TextLayout::Line _line;
    Font _font;
    std::optional<Color> _color;
    bool _runIsOpen = false;
};

} // namespace

std::string EscapeRichText(std::string_view text)
{
    return strings::ReplaceAll(text, "<", kLiteralLess);
}

std::vector<TextSpan> ParseRichText(std::string_view text)
{
    // The bottom entry is the plain style, which no tag closes. The names are views into the
    // caller's text.
    std::vector<std::pair<std::string_view, TextSpan>> open{{}};
    std::vector<TextSpan> spans(1);
    while (!text.empty()) {
        const auto end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        const std::string_view tag = end == std::string_view::npos ? "" : text.substr(1, end - 1);
        // Closes the innermost tag and no other: with b and then i open, a closing b is shown as
        // text.
        if (open.size() > 1 && tag.starts_with('/') && tag.substr(1) == open.back().first) {
            open.pop_back();
        } else if (auto style = Apply(tag, open.back().second)) {
            open.emplace_back(tag.substr(0, tag.find('=')), std::move(*style));
        } else if (text.starts_with(kLiteralLess)) {
            spans.back().text += '<';
            text.remove_prefix(kLiteralLess.size());
            continue;
        } else {
            // Takes one byte, not all up to the ">", so a real tag that follows a stray "<" is
            // still found.
            spans.back().text += text.front();
            text.remove_prefix(1);
            continue;
        }
        spans.push_back(open.back().second);
        text.remove_prefix(end + 1);
    }
    std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
    return spans;
}

TextLayout::TextLayout(std::span<const TextSpan> spans, const Style& style)
{
    LineBreaker breaker(*this, style);
    for (const TextSpan& span : spans)
        breaker.Add(span);
    // Closes the last line, so "a\n" has two lines, while no spans give none.
    if (!spans.empty())
        breaker.EndLine();
}

} // namespace zarnok::ui
