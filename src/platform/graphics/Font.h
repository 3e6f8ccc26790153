#pragma once

#include "platform/graphics/Texture.h"

#include <filesystem>

namespace zarnok {

/// The app's typeface at one size in pixels. For the main thread.
struct Font {
    int pixelSize = 16;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    /// Names the two files, once, before any text is shown. The error names one that cannot be read.
    static Status SetFiles(std::filesystem::path regular, std::filesystem::path bold);

    int Width(const std::string& text) const;
    /// How far a blank moves the pen between two words: more than `Width(" ")`, which measures a blank on its own.
    int SpaceAdvance() const;
    int Ascent() const;
    int LineHeight() const;
    /// One line in white; null when there is nothing to draw.
    std::unique_ptr<Texture> Render(const std::string& text) const;

    auto operator<=>(const Font&) const = default;
};

} // namespace zarnok
