#pragma once

#include "tools/drive/Lookup.h"

namespace zarnok::drive {

/// Waits until the target has come to rest where a finger would hit it, scrolling a list if it must, and gives that
/// point. `at X Y` is a point itself, in fractions of the screen from the bottom left.
Result<Vec2> Aim(Words& words);

} // namespace zarnok::drive
