/*
 * Shows the rewarded video and decides which callback its end leads to. Only a video watched to
 * its end reaches `onFinished`, so a reward belongs there.
 */
#include "services/ads/BroltAdsRewardedVideoController.h"

namespace zarnok {

void BroltAdsRewardedVideoController::ShowAdsRewardedVideo(Action onFinished, Action onSkipped, Action onFailed,
                                                           Action onDone, Action onDidStart,
                                                           const Action& /*onTimeout*/)
{
    Show({std::move(onFinished), std::move(onSkipped), std::move(onFailed), std::move(onDone), std::move(onDidStart)});
}

void BroltAdsRewardedVideoController::OnShowFailure()
{
    Finish(&Callbacks::onFailed);
}

void BroltAdsRewardedVideoController::OnShowComplete(CompletionState state)
{
    // The flag and the next load come before Finish, so that the callbacks already see the flag
    // set and may ask for another show.
    preventInterstitialAdShow = true;
    LoadAds();
    switch (state) {
    case CompletionState::SKIPPED:
        Finish(&Callbacks::onSkipped);
        break;
    case CompletionState::COMPLETED:
        Finish(&Callbacks::onFinished);
        break;
    case CompletionState::UNKNOWN:
        // Without a known result the player gets the failure path, unlike the interstitial, which
        // calls only `onDone`.
        Finish(&Callbacks::onFailed);
        break;
    }
}

} // namespace zarnok
