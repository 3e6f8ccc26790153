/*
 * Declares the placement for interstitial ads, which adds its own entry point and result handling
 * to the shared full-screen show.
 */
#pragma once

#include "services/ads/FullScreenPlacement.h"

namespace zarnok {

class BroltAdsInterstitialController final : public FullScreenPlacement {
public:
    // The base class sends this id with requests and drops reports that carry another one.
    static constexpr std::string_view interstitialPlacementID = "Interstitial_Android";

    BroltAdsInterstitialController() : FullScreenPlacement(interstitialPlacementID) {}

    /// `onDone` follows whatever the outcome.
    bool ShowAdsInterstitial(Action onFinished = {}, Action onSkipped = {}, Action onFailed = {}, Action onDone = {});

private:
    void OnShowFailure() override;
    void OnShowComplete(CompletionState state) override;
};

} // namespace zarnok
