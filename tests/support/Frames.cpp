/*
 * Steps the app by a count, by a duration or until a condition holds.
 */
#include "tests/support/Frames.h"

#include "platform/Application.h"

#include <chrono>

namespace zarnok {

void RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        application::Step();
}

void RunSeconds(float seconds)
{
    // Rounds up: 0.01 s is 0.6 frames and runs 1.
    RunFrames(static_cast<int>(std::ceil(seconds * 60)));
}

bool RunUntil(const std::function<bool()>& condition, float seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // Tested before the first step, so a condition that already holds runs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        RunFrames(1);
    }
    return true;
}

} // namespace zarnok
