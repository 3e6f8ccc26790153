/*
 * Carries a reward from the player's click to a changed value in the game's memory. Derived
 * classes check the state first and then make an offer; a yes leads to the video, and the grant
 * function passed along the way does the writing. Memory is reached only through Read and Write,
 * which need the manager that Init stores.
 */
#include "emulator/rewards/InGameAdsBehaviour.h"

#include "emulator/CorvaneManager.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "saves/GameSave.h"
#include "services/ads/AdsManager.h"

namespace zarnok {

void InGameAdsBehaviour::Init(CorvaneManager& corvaneManager)
{
    _CorvaneManager = &corvaneManager;
    // LoadConfigs is virtual. Called from this class's constructor, it would not reach the
    // override of a derived class.
    LoadConfigs();
}

Routine InGameAdsBehaviour::SetEasyLevelOnLaunchGame()
{
    // The co_await is what makes this default a coroutine, so it can be started like the overrides
    // although it changes nothing.
    co_await NextFrame();
}

int InGameAdsBehaviour::Read(std::uint32_t address, Width width) const
{
    // A caller cannot tell this 0 from a real one, which is why RequireState tests for the manager
    // itself before it reads.
    if (!_CorvaneManager)
        return 0;
    return width == Width::Byte ? _CorvaneManager->GetByteAtAddress(address)
                                : _CorvaneManager->GetValueAtAddress(address, true, false);
}

void InGameAdsBehaviour::Write(std::uint32_t address, std::uint32_t value, Width width) const
{
    if (!_CorvaneManager)
        return;
    if (width == Width::Byte)
        _CorvaneManager->SetByteAtAddress(address, value);
    else
        _CorvaneManager->SetValueAtAddress(address, value, true);
}

bool InGameAdsBehaviour::RequireState(std::uint32_t addressState, int state) const
{
    if (!_CorvaneManager)
        return false;
    const bool inState = Read(addressState) == state;
    if (!inState)
        ShowError("_MORE_LIVES_ACTION_PHASE_REQUIRED");
    return inState;
}

void InGameAdsBehaviour::ShowError(std::string_view key)
{
    GameManager::CreateConfirmationDialog({}, LoadKey("_DIALOG_REWARDS_ERROR"), LoadKey(key));
}

void InGameAdsBehaviour::OfferCounter(const std::string& data, CounterTexts texts, std::uint32_t address, int amount,
                                      int cap, Width width)
{
    // The cap is tested against the count before the raise: with a cap of 5 and an amount of 1, a
    // count of 4 is raised to 5, and a count of 5 brings up the error instead.
    const int count = Read(address, width);
    if (count >= cap)
        return ShowError("_DIALOG_REWARDS_REACHEDLIMIT");
    // The lambda copies the texts as string views, so their keys must outlive the dialog, as
    // string literals do. The new value is worked out from the count read at the time of the
    // offer.
    AskForAdWatchConfirmation(data, LoadKey(texts.offer), [=, this] {
        Write(address, count + amount, width);
        GameSave::Instance().CheatEnabled = true;
        // The counter is read again, so the message shows what the memory now holds.
        GameManager::CreateConfirmationDialog({}, LoadKey("_DIALOG_REWARDS_SUCCESS"),
                                              strings::Format(LoadKey(texts.done), Read(address, width)));
    });
}

void InGameAdsBehaviour::ShowRewardVideotoGetMoreLife(std::uint32_t addressLife, int numlife, int caplife)
{
    OfferCounter("Life", {"_DIALOG_IN_GAME_ADS_CONTENT", "_DIALOG_IN_GAME_ADS_REWARDED"}, addressLife, numlife,
                 caplife);
}

void InGameAdsBehaviour::AskForAdWatchConfirmation(const std::string& data, const std::string& question,
                                                   std::function<void()> grant)
{
    // Only the grant is bound here; the dialog supplies the remaining argument, `data`, when it
    // calls back.
    GameManager::CreateYesNoDialog(data, LoadKey("_DIALOG_IN_GAME_ADS_TITLE"), question, LoadKey("_DIALOG_BUTTON_YES"),
                                   LoadKey("_DIALOG_BUTTON_NO"),
                                   Bind(this, &InGameAdsBehaviour::ShowRewardVideo, std::move(grant)));
}

void InGameAdsBehaviour::ShowRewardVideo(const std::function<void()>& grant, const std::string& data)
{
    // The connection is tested on each attempt. The no-internet dialog gets this same method as
    // its callback, so a retry either shows the video or asks again, with the grant still in hand.
    if (NetworkManager::IsConnect())
        AdsManager::instance()->rewardedVideoController()->ShowAdsRewardedVideo(Guard(grant));
    else
        GameManager::CreateNoInternetDialog(data, Bind(this, &InGameAdsBehaviour::ShowRewardVideo, grant));
}

} // namespace zarnok
