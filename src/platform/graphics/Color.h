/*
 * Holds a colour as four floats with small constexpr operations that return a new colour and leave
 * the old one alone.
 */
#pragma once

#include <cstdint>

namespace zarnok {

/// Components from 0 to 1; white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        // 0xFF8000 gives 255/255 = 1, 128/255 = about 0.5, and 0. Bits above the lowest 24 are
        // ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Greyed() const
    {
        // The weights add up to 1, so greys keep their level, while pure red becomes 0.3.
        const float luma = 0.3f * r + 0.59f * g + 0.11f * b;
        return {luma, luma, luma, a};
    }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

} // namespace zarnok
