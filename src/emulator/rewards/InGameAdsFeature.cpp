#include "emulator/rewards/InGameAdsFeature.h"

#include "emulator/rewards/ZBQ2Behaviour.h"

namespace zarnok {

void InGameAdsFeature::Init(CorvaneManager& corvaneManager)
{
    StopEventSetEasyLevelOnLaunchGame(); // it belongs to the behaviour that is replaced
    inGameAdsBehaviour = std::make_unique<ZBQ2Behaviour>();
    inGameAdsBehaviour->Init(corvaneManager);
}

void InGameAdsFeature::StartEventSetEasyLevelOnLaunchGame()
{
    routineEasyLevelOnLaunchGame = StartRoutine(inGameAdsBehaviour->SetEasyLevelOnLaunchGame());
}

} // namespace zarnok
