#pragma once

#include "emulator/rewards/InGameAdsBehaviour.h"
#include "platform/scene/Component.h"

namespace zarnok {

/// Holds the game's memory hooks in the "Game" scene. Until `Init`, which only single play calls, it offers nothing.
class InGameAdsFeature final : public Component {
public:
    void Init(CorvaneManager& corvaneManager);
    void StartEventSetEasyLevelOnLaunchGame();
    void StopEventSetEasyLevelOnLaunchGame() { routineEasyLevelOnLaunchGame.Stop(); }

    const std::string& GetConfigButtons() const { return inGameAdsBehaviour->GetConfigButtons(); }
    void OnButtonClick(int pos) { inGameAdsBehaviour->OnButtonInGameAdsClick(pos); }

private:
    std::unique_ptr<InGameAdsBehaviour> inGameAdsBehaviour = std::make_unique<InGameAdsBehaviour>();
    RoutineHandle routineEasyLevelOnLaunchGame;
};

} // namespace zarnok
