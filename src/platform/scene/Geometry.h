#pragma once

#include <algorithm>
#include <cmath>

namespace zarnok {

/// A point or a size. Throughout the app y points up and the screen's origin is its bottom-left corner.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator/(Vec2 a, Vec2 b)
{
    return {a.x / b.x, a.y / b.y};
}
constexpr Vec2 operator*(Vec2 a, float k)
{
    return {a.x * k, a.y * k};
}
constexpr Vec2 operator/(Vec2 a, float k)
{
    return {a.x / k, a.y / k};
}

struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size / 2; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    Rect Intersect(const Rect& other) const
    {
        const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return {low, high - low};
    }
    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
    static constexpr Insets Of(float horizontal, float vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Where an object lies in its parent. The anchors are fractions of the parent's rectangle; the pivot is the fraction
/// of the object's own rectangle that `position` places and that scaling keeps still.
struct Transform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;  ///< Of the pivot, measured from the anchors.
    Vec2 sizeDelta; ///< Added to the span between the anchors: the size itself when the two coincide.
    Vec2 scale{1, 1};

    /// Fills the parent, less `insets`.
    void Stretch(Insets insets = {})
    {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = insets.Total() * -1;
        position = Vec2{insets.left, insets.bottom} + sizeDelta * pivot;
    }

    /// Puts the object's point `anchor` on the same point of the parent, moved by `offset`.
    void Pin(Vec2 anchor, Vec2 offset = {})
    {
        anchorMin = anchorMax = pivot = anchor;
        position = offset;
    }
};

/// Moves `value` towards `target` by at most `step`.
inline float MoveTowards(float value, float target, float step)
{
    return std::clamp(target, value - step, value + step);
}

} // namespace zarnok
