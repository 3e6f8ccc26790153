#pragma once

#include "emulator/CorvaneManager.h"
#include "platform/Result.h"

#include <chrono>

namespace zarnok {

class MultiplayerManager;

/// The emulation thread of an online game: runs one frame for each that the relay has released, with both players'
/// keys. When it cannot follow the relay it has the connection dropped, and goes on from the state that a retry brings.
class CorvaneUpdateMultiPlayer final : public CorvaneManager::CorvaneUpdater {
public:
    static constexpr int TARGET_FPS = 60;
    /// In microseconds, as are the cuts.
    static constexpr int DELTA_MICRO = 16667;
    static constexpr int BUFFER_TO_START_SPEEDUP = 4;
    static constexpr int BUFFER_TO_END_SPEEDUP = 0;
    /// A lag is made up over about this many frames.
    static constexpr int SPEEDUP_FRAME = 3 * TARGET_FPS;
    static constexpr int kMaxSpeedup = 15000;

    CorvaneUpdateMultiPlayer(CorvaneManager& corvaneManager, MultiplayerManager& multiplayerManager, Emulator& emulator)
        : _corvaneManager(corvaneManager), _multiplayerManager(multiplayerManager), _emulator(emulator)
    {
    }

    void Update() override;

    /// The time for the frame about to run, when `lag` released frames lie beyond it. The cut follows a growing lag and
    /// then holds until the lag is gone, so that the game's speed does not waver.
    int calculateSleepTimeMicro(int lag);

private:
    using Time = std::chrono::steady_clock;

    Status FollowRelay();
    bool RunReleasedFrame();

    CorvaneManager& _corvaneManager;
    MultiplayerManager& _multiplayerManager;
    Emulator& _emulator;
    int _emulatorCycles = 0;  // the next frame to run
    int _speedupAtBuffer = 0; // the greatest lag since catching up began; 0 while not catching up
    Time::time_point _last;
};

} // namespace zarnok
