#pragma once

#include "emulator/rewards/InGameAdsBehaviour.h"

namespace zarnok {

/// The memory hooks of the first Zarnok: more continues and more special attacks. This app never runs that game.
class ZBQBehaviour final : public InGameAdsBehaviour {
public:
    void OnButtonInGameAdsClick(int pos) override;
    Routine SetEasyLevelOnLaunchGame() override;

    void ShowRewardVideotoGetMoreContinue(std::uint32_t address, int num, int cap);
    void ShowRewardVideotoGetMoreSpecialAttack(std::uint32_t address, int num, int cap);
    using InGameAdsBehaviour::ShowRewardVideotoGetMoreLife;

private:
    void LoadConfigs() override;
};

} // namespace zarnok
