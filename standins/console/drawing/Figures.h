#pragma once

#include "standins/console/drawing/Canvas.h"
#include "standins/console/game/Machine.h"

namespace zarnok::console {

/// A fighter is a posed skeleton, fleshed out with shaded capsules.
void DrawFighter(Canvas& canvas, const Fighter& fighter, int camera);
void DrawShadow(Canvas& canvas, const Fighter& fighter, int camera);
void DrawPortrait(Canvas& canvas, Kind kind, Point centre);

} // namespace zarnok::console
