#pragma once

#include "emulator/rewards/InGameAdsBehaviour.h"

#include <array>

namespace zarnok {

/// The memory hooks of Zarnok 2: an easier game, an extra life, another character.
class ZBQ2Behaviour final : public InGameAdsBehaviour {
public:
    /// The game's value for a character is twice its index here.
    static constexpr std::array<std::string_view, 4> CHARMAP = {"DORSK", "RHUNE", "VESNA", "QUIRN"};

    void OnButtonInGameAdsClick(int pos) override;
    Routine SetEasyLevelOnLaunchGame() override;

private:
    void LoadConfigs() override;
    void ShowDiaLogChooseCharacter();
    void OnChoosedCharCallback(int charpos);
};

} // namespace zarnok
