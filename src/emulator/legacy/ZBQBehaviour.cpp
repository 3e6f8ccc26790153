/*
 * Reads and changes one game's memory through the helpers of its base class. A launch routine
 * waits for one state and then writes the difficulty, while reward clicks are served only in
 * another state and end in a counter offer.
 */
#include "emulator/legacy/ZBQBehaviour.h"

namespace zarnok {
namespace {

constexpr std::uint32_t addressState = 0xFFFF00;
constexpr std::uint32_t addressRound = 0xFFFF02;
constexpr std::uint32_t kAddressContinues = 0xFFFF1A;
constexpr std::uint32_t kAddressSpecialAttacks = 0xFFFF21;
constexpr std::uint32_t kAddressDifficulty = 0xFFFFC6;
constexpr int kReadyState = 18;
constexpr int kActionState = 22;
constexpr int lastRound = 7;
// A counter at 4 can still be raised to 5; at 5 the offer is refused.
constexpr int kCap = 5;

} // namespace

void ZBQBehaviour::LoadConfigs()
{
    ConfigsButtons = R"({"0":"_DIALOG_REWARDS_MC,UI/Reward_MC","1":"_DIALOG_REWARDS_MSA,UI/Reward_MSA"})";
}

Routine ZBQBehaviour::SetEasyLevelOnLaunchGame()
{
    co_await Seconds(3);
    // Polls once a second, with no limit on the number of tries, so the difficulty is written only
    // after a poll has seen the ready state.
    while (Read(addressState) != kReadyState)
        co_await Seconds(1);
    Write(kAddressDifficulty, 0);
}

void ZBQBehaviour::OnButtonInGameAdsClick(int pos)
{
    if (!RequireState(addressState, kActionState))
        return;
    if (pos == 0)
        ShowRewardVideotoGetMoreContinue(kAddressContinues, 1, kCap);
    else if (pos == 1)
        ShowRewardVideotoGetMoreSpecialAttack(kAddressSpecialAttacks, 1, kCap);
}

void ZBQBehaviour::ShowRewardVideotoGetMoreContinue(std::uint32_t address, int num, int cap)
{
    OfferCounter("Continues", {"_DIALOG_REWARDS_MC_CONTENT", "_DIALOG_REWARDS_MC_DONE"}, address, num, cap);
}

void ZBQBehaviour::ShowRewardVideotoGetMoreSpecialAttack(std::uint32_t address, int num, int cap)
{
    // The last round is ruled out before the offer, so the player is not asked to watch a video
    // for a reward that is refused there.
    if (Read(addressRound) == lastRound)
        return ShowError("_DIALOG_REWARDS_DISABLE_SA");
    // This counter is accessed as one byte at an odd address; a word access would take in a
    // neighbouring byte as well.
    OfferCounter("Special Attack", {"_DIALOG_REWARDS_MSA_CONTENT", "_DIALOG_REWARDS_MSA_DONE"}, address, num, cap,
                 Width::Byte);
}

} // namespace zarnok
