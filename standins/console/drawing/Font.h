#pragma once

#include "standins/console/drawing/Canvas.h"

#include <string_view>

namespace zarnok::console {

constexpr int kLetterWidth = 6;

/// Capitals, digits and a few signs, 5 by 7 dots of `scale` pixels, with a shadow. (x, y) is the top left corner.
void DrawText(Canvas& canvas, int x, int y, std::string_view text, Colour colour, int scale = 1);
void DrawCentredText(Canvas& canvas, int centreX, int y, std::string_view text, Colour colour, int scale = 1);

} // namespace zarnok::console
