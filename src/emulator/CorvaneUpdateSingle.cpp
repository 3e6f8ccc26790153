#include "emulator/CorvaneUpdateSingle.h"

#include <chrono>

namespace zarnok {

void CorvaneUpdateSingle::Update()
{
    using std::chrono::steady_clock;
    const auto warmUpEnd = steady_clock::now() + std::chrono::milliseconds(250);

    // No sleep here: the library paces the frames, and idles while it is paused.
    while (!threadShouldStop)
        if (_corvaneManager.HasGame() && !_corvaneManager.isPlayingRewindVideo && steady_clock::now() > warmUpEnd)
            _emulator.Update();
    _corvaneManager.State = CorvaneManager::ConsoleState::Shutdowning;
}

} // namespace zarnok
