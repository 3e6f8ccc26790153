#pragma once

#include "emulator/rewards/InGameAdsBehaviour.h"
#include "platform/scene/Component.h"

namespace zarnok {

/// Holds the game's memory hooks in the "Game" scene. Until `Init`, which only single play calls, it offers nothing.
class InGameAdsFeature final : public Component {
public:
    void Init(CorvaneManager& corvaneManager);
    void StartEventSetEasyLevelOnLaunchGame();
    void StopEventSetEasyLevelOnLaunchGame() { _routineEasyLevelOnLaunchGame.Stop(); }

    const std::string& GetConfigButtons() const { return _inGameAdsBehaviour->GetConfigButtons(); }
    void OnButtonClick(int pos) { _inGameAdsBehaviour->OnButtonInGameAdsClick(pos); }

private:
    std::unique_ptr<InGameAdsBehaviour> _inGameAdsBehaviour = std::make_unique<InGameAdsBehaviour>();
    RoutineHandle _routineEasyLevelOnLaunchGame;
};

} // namespace zarnok
