#include "emulator/rewards/InGameAdsFeature.h"

#include "emulator/rewards/ZBQ2Behaviour.h"

namespace zarnok {

void InGameAdsFeature::Init(CorvaneManager& corvaneManager)
{
    StopEventSetEasyLevelOnLaunchGame(); // it belongs to the behaviour that is replaced
    _inGameAdsBehaviour = std::make_unique<ZBQ2Behaviour>();
    _inGameAdsBehaviour->Init(corvaneManager);
}

void InGameAdsFeature::StartEventSetEasyLevelOnLaunchGame()
{
    _routineEasyLevelOnLaunchGame = StartRoutine(_inGameAdsBehaviour->SetEasyLevelOnLaunchGame());
}

} // namespace zarnok
