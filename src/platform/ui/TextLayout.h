#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"

#include <optional>

namespace zarnok::ui {

/// A stretch of text in one style.
struct TextSpan {
    std::string text;
    /// Unset, these two follow the label.
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// Reads <color=#RRGGBB[AA]>, <size=N>, <b>, <i> and <u>. Whatever else looks like a tag stays text.
std::vector<TextSpan> ParseRichText(std::string_view text);

/// For outside text, such as a room code, within a rich text: none of its "<" can open or close a tag.
/// Only a rich text may hold the result.
std::string EscapeRichText(std::string_view text);

/// Text broken into lines, in pixels.
struct TextLayout {
    struct Run {
        std::string text;
        Font font;
        std::optional<Color> color;
        int x = 0;
        int width = 0;
        std::unique_ptr<Texture> texture; ///< Made when first drawn.
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };
    struct Style {
        float size;
        bool bold;
        float scale;
        int maxWidth;

        bool operator==(const Style&) const = default;
    };

    TextLayout() = default;
    TextLayout(std::span<const TextSpan> spans, const Style& style);

    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    /// A word was wider than a line and had to be cut.
    bool brokeWord = false;
};

} // namespace zarnok::ui
