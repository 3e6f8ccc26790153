#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarnok {

/// A picture in memory: red, green, blue and alpha bytes, the top row first. Safe to use on any thread.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// From the bytes of a PNG or JPEG file. An SVG is refused: it needs a size, and `RasteriseSvg` gives it one.
    static Result<Pixels> Decode(std::string_view file);
    /// An SVG drawn as large as fits into the given size, in its own proportions.
    static Result<Pixels> RasteriseSvg(std::string_view svg, int width, int height);
    Result<std::string> EncodePng() const;
};

} // namespace zarnok
