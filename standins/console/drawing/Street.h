#pragma once

#include "standins/console/drawing/Canvas.h"
#include "standins/console/rom/Rom.h"

namespace zarnok::console {

/// Fills the picture with the sky, two skylines, the shop fronts and the road, each scrolling at its own speed.
void DrawStreet(Canvas& canvas, const Stage& stage, int camera, unsigned frame);

} // namespace zarnok::console
