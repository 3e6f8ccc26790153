#pragma once

#include "emulator/CorvaneManager.h"

namespace zarnok {

/// The emulation thread of single play and local Wi-Fi play.
class CorvaneUpdateSingle final : public CorvaneManager::CorvaneUpdater {
public:
    CorvaneUpdateSingle(CorvaneManager& corvaneManager, Emulator& emulator)
        : _corvaneManager(corvaneManager), _emulator(emulator)
    {
    }

    void Update() override;

private:
    CorvaneManager& _corvaneManager;
    Emulator& _emulator;
};

} // namespace zarnok
