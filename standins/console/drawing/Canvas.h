#pragma once

#include <array>
#include <cstdint>

namespace zarnok::console {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr Colour() = default;
    /// From 0xRRGGBB.
    constexpr Colour(std::uint32_t rgb) : r(rgb >> 16), g(rgb >> 8), b(rgb) {}
};
static_assert(sizeof(Colour) == 3);

/// `share` goes from 0 (all `from`) to 256 (all `to`).
constexpr Colour Mix(Colour from, Colour to, int share)
{
    from.r += (to.r - from.r) * share / 256;
    from.g += (to.g - from.g) * share / 256;
    from.b += (to.b - from.b) * share / 256;
    return from;
}

constexpr Colour kInk = 0x07081A, kWhite = 0xF4F6FF, kCyan = 0x35E0F2, kMagenta = 0xFF3D7F, kGold = 0xFFC933;

struct Point {
    float x = 0, y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
};

/// The picture. Like a television's, its last 16 rows are border: they stay black, and all drawing is clipped.
class Canvas {
public:
    static constexpr int kWidth = 320, kHeight = 240, kVisibleHeight = 224;
    static constexpr int kOpaque = 256;

    const Colour* Row(int y) const { return &_pixels[y * kWidth]; }

    void Box(int x, int y, int width, int height, Colour colour, int opacity = kOpaque);
    void Frame(int x, int y, int width, int height, Colour colour);
    void Ellipse(int x, int y, int radiusX, int radiusY, Colour colour, int opacity = kOpaque);
    /// A line with round ends, whose radius goes from one value to the other.
    void Capsule(Point from, Point to, float fromRadius, float toRadius, Colour colour);
    void ShiftRow(int y, int by);

private:
    std::array<Colour, kWidth * kHeight> _pixels;
};

} // namespace zarnok::console
