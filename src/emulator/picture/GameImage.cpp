/*
 * Draws the game's picture and, on request, a mask over it that darkens the gaps between its rows.
 * The mask is kept between frames and rebuilt only when the height on screen or the number of rows
 * changes.
 */
#include "emulator/picture/GameImage.h"

#include "platform/graphics/Painter.h"

#include <numbers>

namespace zarnok {
namespace {

constexpr float kScanLineStrength = 0.55f;

// A cosine, because hard edges would beat against a screen whose height is no multiple of the rows.
Pixels MakeMask(int height, int rows)
{
    // The colour bytes stay zero, so the mask is black and only its alpha varies.
    Pixels mask{1, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(height))};
    for (int y = 0; y < height; ++y) {
        // With a height of 480 and 240 rows, y = 0 gives a cosine of -1 and alpha 0, and y = 1
        // gives 1 and alpha 255. The product is a double from its first factor on, so the division
        // keeps its fraction.
        const double gap = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * (y + 1) * rows / height);
        mask.rgba[4 * y + 3] = static_cast<std::uint8_t>(255 * gap);
    }
    return mask;
}

} // namespace

void ScanLines::Draw(Painter& painter, const Rect& area, int rows, float strength)
{
    const auto height = static_cast<int>(std::lround(area.size.y));
    if (height <= 0)
        return;
    if (!_mask || _mask->Height() != height || _rows != rows) {
        _mask = std::make_unique<Texture>(MakeMask(height, rows));
        _mask->SetSampling(Texture::Sampling::Point);
        _rows = rows;
    }
    painter.Draw(*_mask, area, Color{}.WithAlpha(strength));
}

void GameImage::Draw(Painter& painter, const ui::View& view)
{
    RawImage::Draw(painter, view);
    // Only the rows that uvRect shows are counted: 240 rows shown to 0.93 give 223.
    if (texture && scanLines)
        _lines.Draw(painter, view.Area(), static_cast<int>(std::lround(texture->Size().y * uvRect.size.y)),
                    kScanLineStrength);
}

} // namespace zarnok
