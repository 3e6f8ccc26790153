#pragma once

#include "standins/console/drawing/Canvas.h"
#include "standins/console/rom/Rom.h"

namespace zarnok::console {

void DrawPicture(Canvas& canvas, const Machine& machine, const Rom& rom, int bestPoints);

/// Makes a picture look like a tape being wound back.
void DrawRewindMarks(Canvas& canvas, unsigned frame);

} // namespace zarnok::console
