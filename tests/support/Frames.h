#pragma once

#include <functional>

namespace zarnok {

/// Steps the world by frames of 1/60 s. Within a `TestApp` they include input and layout.
void RunFrames(int count);
void RunSeconds(float seconds);
/// Runs frames until `condition` holds; false if it does not within `seconds` of real time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

} // namespace zarnok
