#pragma once

#include "platform/emulator/EmulatorLibrary.h"
#include "standins/console/game/Machine.h"

#include <string>
#include <vector>

namespace zarnok::console {

/// A console driven through its entry points. Each loads its own copy of the library, so a test can have two.
struct TestConsole : ombrix::EmulatorApi, ombrix::LobbyApi {
    TestConsole();
    ~TestConsole() { ShutDownOmbrix(); }

    static std::string Rom();
    bool Boot(const std::string& rom = Rom());
    /// From the title screen into the first stage.
    void BeginGame();

    void Hold(int keys);
    /// Holds the keys for so many frames, as fast as they run.
    void Run(int frames, int keys = 0);

    int Word(std::uint32_t address) { return GetValueAtOmbrix(address, true, false); }
    int Frame() { return GetValueAtOmbrix(address::kFrame, false, false); }
    int Points() { return GetValueAtOmbrix(address::kScore, false, true) / 100; }
    Phase CurrentPhase() { return static_cast<Phase>(Word(address::kPhase)); }
    std::vector<std::uint8_t> State();
    std::vector<std::byte> Picture();
};

} // namespace zarnok::console
