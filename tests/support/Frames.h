#pragma once

#include <functional>

namespace zarnok {

/// Steps the app by frames of 1/60 s, without drawing.
void RunFrames(int count);
void RunSeconds(float seconds);
/// Runs frames until `condition` holds; false if it does not within `seconds` of real time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

} // namespace zarnok
