/*
 * Offers two rewards in the game's memory, an extra life and another character, and sets the
 * difficulty once after launch. The life goes through the base class's counter offer. The
 * character takes a longer path: a dialog returns the choice, the player is asked to watch a
 * video, and only then is the value written.
 */
#include "emulator/rewards/ZBQ2Behaviour.h"

#include "emulator/rewards/DialogChooseCharacter.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"

namespace zarnok {
namespace {

constexpr std::uint32_t addressState = 0xFFFC02;
constexpr std::uint32_t kAddressLives = 0xFFEF82;
constexpr std::uint32_t addressChar = 0xFFEF0C;
constexpr std::uint32_t kAddressDifficulty = 0xFFFD04;
// This is 32788, more than a signed 16-bit number can hold, so the comparison relies on words
// being read without a sign.
constexpr int kActionPhase = 0x8014;
constexpr int kEasy = 2;
constexpr int kMostLives = 5;

} // namespace

void ZBQ2Behaviour::LoadConfigs()
{
    ConfigsButtons = R"({"0":"_AP_MORE_LIFE,UI/Reward_MC","1":"_ZBQ2_CHEAT_SWITCH_CHARACTER,UI/Reward_MSA"})";
}

Routine ZBQ2Behaviour::SetEasyLevelOnLaunchGame()
{
    co_await Seconds(3); // until the game has booted and set its own default
    Write(kAddressDifficulty, kEasy);
}

void ZBQ2Behaviour::OnButtonInGameAdsClick(int pos)
{
    // The state is checked once, at the click, and covers both rewards.
    if (!RequireState(addressState, kActionPhase))
        return;
    if (pos == 0)
        ShowRewardVideotoGetMoreLife(kAddressLives, 1, kMostLives);
    else if (pos == 1)
        ShowDiaLogChooseCharacter();
}

void ZBQ2Behaviour::ShowDiaLogChooseCharacter()
{
    // A value of 4 in memory becomes index 2, so the dialog hides VESNA. The callback is set only
    // if a dialog was opened.
    if (auto* dialog = GameManager::OpenDialog<DialogChooseCharacter>(std::to_string(Read(addressChar) / 2)))
        dialog->ChoosedCallBack = Bind(this, &ZBQ2Behaviour::OnChoosedCharCallback);
}

void ZBQ2Behaviour::OnChoosedCharCallback(int charpos)
{
    // A `charpos` of 6 gives index 3, QUIRN. The array access is not range-checked, so the value
    // must come from the dialog's cards. The name views a string literal and stays valid in the
    // lambda below.
    const std::string_view name = CHARMAP[charpos / 2];
    AskForAdWatchConfirmation("Change Character",
                              strings::Format(LoadKey("_ZBQ2_CHEAT_SWITCH_CHARACTER_CONFIRM"), name), [=, this] {
                                  const auto done = strings::Format(LoadKey("_ZBQ2_CHEAT_SWITCH_CHARACTER_DONE"), name);
                                  GameManager::CreateConfirmationDialog({}, done, false);
                                  // The memory takes `charpos` itself, the doubled index, and not
                                  // the index into CHARMAP.
                                  Write(addressChar, charpos);
                              });
}

} // namespace zarnok
