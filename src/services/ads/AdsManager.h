#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "services/ads/BroltAdsBannerController.h"
#include "services/ads/BroltAdsInterstitialController.h"
#include "services/ads/BroltAdsRewardedVideoController.h"

namespace zarnok {

/// Starts the ad network once, after consent, as the player's choice allows, and owns its placements.
class AdsManager : public CorvaneMonoSingleton<AdsManager> {
public:
    // Never null. Before the network has started a banner does nothing and a show fails.
    BroltAdsBannerController* bannerController() const { return _bannerController; }
    BroltAdsInterstitialController* interstitialController() { return &_interstitialController; }
    BroltAdsRewardedVideoController* rewardedVideoController() { return &_rewardedVideoController; }

    bool isInited() const { return _isInited; }
    const std::string& bannerPlacementID() const { return _bannerPlacementID; }

    /// Also starts local notifications. Only the first call counts.
    void Init();
    /// The network cannot be restarted: a changed choice applies from the next start of the app.
    static void ReInit() {}
    /// Tells the network whether ads may be personalised.
    static void SetConsent(bool isConsentAccepted);
    static void PrintSDKVersion();

protected:
    void Awake() override;

private:
    void InitAdsManager(const std::string& gameId, bool testMode);
    void OnInitializationComplete();
    void OnInitializationFailed(const std::string& error, const std::string& message);

    Ref<BroltAdsBannerController> _bannerController;
    BroltAdsInterstitialController _interstitialController;
    BroltAdsRewardedVideoController _rewardedVideoController;
    bool _isInited = false;
    std::string _bannerPlacementID;
};

} // namespace zarnok
