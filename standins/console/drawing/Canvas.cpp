/*
 * Paints flat shapes straight into the array of RGB pixels. Frame and Ellipse are built from calls
 * to Box, which clips to the visible rows, while Capsule clips its own bounding box and tests
 * single pixels. ShiftRow moves pixels that are already drawn and checks no bounds, so its row
 * must lie within the picture.
 */
#include "standins/console/drawing/Canvas.h"

#include <algorithm>
#include <cmath>

namespace zarnok::console {

void Canvas::Box(int x, int y, int width, int height, Colour colour, int opacity)
{
    const int left = std::max(x, 0), right = std::min(x + width, kWidth);
    const int bottom = std::min(y + height, kVisibleHeight);
    // A box wholly beside the picture ends up with left at or past right. The test in the loop
    // condition then stops it before a fill could run from a later pixel to an earlier one.
    for (int row = std::max(y, 0); left < right && row < bottom; ++row) {
        Colour* pixels = &_pixels[row * kWidth];
        if (opacity >= kOpaque)
            std::fill(pixels + left, pixels + right, colour);
        else
            std::for_each(pixels + left, pixels + right, [&](Colour& pixel) { pixel = Mix(pixel, colour, opacity); });
    }
}

void Canvas::Frame(int x, int y, int width, int height, Colour colour)
{
    Box(x, y, width, 1, colour);
    Box(x, y + height - 1, width, 1, colour);
    Box(x, y, 1, height, colour);
    Box(x + width - 1, y, 1, height, colour);
}

void Canvas::Ellipse(int x, int y, int radiusX, int radiusY, Colour colour, int opacity)
{
    // Rows are measured at their centres, so the root never gets a negative number: radiusY 4 runs
    // from -0.875 to 0.875. A radiusY of zero skips the loop and its division.
    for (int row = -radiusY; row < radiusY; ++row) {
        const float across = (row + 0.5F) / radiusY;
        const int half = static_cast<int>(std::lround(radiusX * std::sqrt(1 - across * across)));
        Box(x - half, y + row, 2 * half, 1, colour, opacity);
    }
}

void Canvas::Capsule(Point from, Point to, float fromRadius, float toRadius, Colour colour)
{
    const float reach = std::max(fromRadius, toRadius) + 1;
    const int left = std::max(static_cast<int>(std::min(from.x, to.x) - reach), 0);
    const int right = std::min(static_cast<int>(std::max(from.x, to.x) + reach), kWidth - 1);
    const int top = std::max(static_cast<int>(std::min(from.y, to.y) - reach), 0);
    const int bottom = std::min(static_cast<int>(std::max(from.y, to.y) + reach), kVisibleHeight - 1);
    const Point axis = to - from;
    // The lower bound keeps the division finite when both ends coincide; the shape is then a disc
    // of `fromRadius`.
    const float perLength = 1 / std::max(axis.x * axis.x + axis.y * axis.y, 0.01F);

    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Point pixel = Point{x + 0.5F, y + 0.5F} - from;
            const float along = std::clamp((pixel.x * axis.x + pixel.y * axis.y) * perLength, 0.0F, 1.0F);
            const Point off = pixel - axis * along;
            const float radius = fromRadius + (toRadius - fromRadius) * along;
            if (off.x * off.x + off.y * off.y <= radius * radius)
                _pixels[y * kWidth + x] = colour;
        }
    }
}

void Canvas::ShiftRow(int y, int by)
{
    Colour* row = &_pixels[y * kWidth];
    // Pixels pushed out on the right come back on the left: by 2 makes pixel 318 the first one.
    std::rotate(row, row + (kWidth - by % kWidth) % kWidth, row + kWidth);
}

} // namespace zarnok::console
