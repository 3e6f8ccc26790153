/*
 * Maps the results of an interstitial show to the caller's callbacks and to analytics events. The
 * base class keeps the callbacks and calls them through Finish.
 */
#include "services/ads/BroltAdsInterstitialController.h"

#include "services/analytics/AnalyticsManager.h"

namespace zarnok {

bool BroltAdsInterstitialController::ShowAdsInterstitial(Action onFinished, Action onSkipped, Action onFailed,
                                                         Action onDone)
{
    Show({std::move(onFinished), std::move(onSkipped), std::move(onFailed), std::move(onDone)});
    // True says only that the show was asked for; the outcome comes through the callbacks.
    return true;
}

void BroltAdsInterstitialController::OnShowFailure()
{
    AnalyticsManager::instance()->AdRequest(AnalyticsManager::EAdType::interstitial);
    Finish(&Callbacks::onFailed);
}

void BroltAdsInterstitialController::OnShowComplete(CompletionState state)
{
    if (state == CompletionState::UNKNOWN) {
        // An unknown end counts as neither finished nor skipped, so only `onDone` runs.
        Finish(nullptr);
        return;
    }
    AnalyticsManager::instance()->AdComplete();
    Finish(state == CompletionState::COMPLETED ? &Callbacks::onFinished : &Callbacks::onSkipped);
}

} // namespace zarnok
