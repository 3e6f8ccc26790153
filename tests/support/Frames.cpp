#include "tests/support/Frames.h"

#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"

#include <chrono>
#include <thread>

namespace zarnok {

void RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        if (mainthread::WorkInFlight::Any())
            std::this_thread::sleep_for(std::chrono::milliseconds(17));
        World::RunFrame(1.0f / 60);
    }
}

void RunSeconds(float seconds)
{
    RunFrames(static_cast<int>(std::ceil(seconds * 60)));
}

bool RunUntil(const std::function<bool()>& condition, float seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        RunFrames(1);
    }
    return true;
}

} // namespace zarnok
