#pragma once

#include "services/ads/FullScreenPlacement.h"

namespace zarnok {

class BroltAdsRewardedVideoController final : public FullScreenPlacement {
public:
    static constexpr std::string_view rewardedVideoPlacementID = "Rewarded_Android";

    BroltAdsRewardedVideoController() : FullScreenPlacement(rewardedVideoPlacementID) {}

    /// Set when a video ends; the play scene clears it when the game goes on.
    bool preventInterstitialAdShow = false;

    /// Calls one of the first three, then `onDone`. `onFinished` means that the video was watched to its end.
    /// The network reports a time-out as a failure, so `onTimeout` is never called.
    void ShowAdsRewardedVideo(Action onFinished, Action onSkipped = {}, Action onFailed = {}, Action onDone = {},
                              Action onDidStart = {}, const Action& onTimeout = {});

private:
    void OnShowFailure() override;
    void OnShowComplete(CompletionState state) override;
};

} // namespace zarnok
