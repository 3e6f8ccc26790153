/*
 * Starts the ad network and passes on the player's consent. Init chooses the ids, InitAdsManager
 * sets the consent and then starts the network, and the answer comes back later on the main
 * thread. Only a successful start loads the interstitial and the rewarded video.
 */
#include "services/ads/AdsManager.h"

#include "frame/config/GameConfigs.h"
#include "platform/sdk/Sdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/NotificationManager.h"

namespace zarnok {

void AdsManager::Awake()
{
    CorvaneMonoSingleton::Awake();
    _bannerController = &object().Add<BroltAdsBannerController>();
}

void AdsManager::Init()
{
    // The flag is set before the network answers, so it means that a start was asked for, not that
    // ads are ready. A failed start leaves it set.
    if (std::exchange(_isInited, true)) {
        Warn("AdsManager already loaded");
        return;
    }
    const bool generic = GameConfigs::IsAdTypeGeneric();
    _bannerPlacementID =
        generic ? GameConfigs::BroltAds_Banner_PlacementID_COPPA : GameConfigs::BroltAds_Banner_PlacementID;
    InitAdsManager(generic ? GameConfigs::BroltAds_GameID_Android_COPPA : GameConfigs::BroltAds_GameID_Android, false);
}

void AdsManager::InitAdsManager(const std::string& gameId, bool testMode)
{
    auto& network = sdk::Get<sdk::AdNetwork>();
    // The consent is set before Initialize, so the network has it from its start.
    SetConsent(!GameConfigs::IsAdTypeGeneric());
    network.SetDebugMode(testMode);
    network.Initialize(gameId, testMode,
                       {.complete = sdk::OnMainThread(this, &AdsManager::OnInitializationComplete),
                        .failed = sdk::OnMainThread(this, &AdsManager::OnInitializationFailed)});
    AnalyticsManager::instance()->AdInitialize();
    NotificationManager::instance()->Init(true);
}

void AdsManager::SetConsent(bool isConsentAccepted)
{
    auto& network = sdk::Get<sdk::AdNetwork>();
    const bool ccpa = GameConfigs::SavedCountryType() == GameConfigs::TYPE_COUNTRY_INDEX::ccpa;
    // The first key is the negation of consent, the last is consent itself. A refusal under ccpa
    // sets user.nonbehavioral to "true" and privacy.consent to "false"; in other countries the
    // second goes to gdpr.consent.
    network.SetMetaData("user", "nonbehavioral", isConsentAccepted ? "false" : "true");
    network.SetMetaData("privacy", "mode", "mixed");
    network.SetMetaData(ccpa ? "privacy" : "gdpr", "consent", isConsentAccepted ? "true" : "false");
}

void AdsManager::PrintSDKVersion()
{
    Warn("ad network SDK {}", sdk::Get<sdk::AdNetwork>().Version());
}

void AdsManager::OnInitializationComplete()
{
    // Both are requested ahead of time, so that a later show can find an ad already loaded.
    _interstitialController.LoadAds();
    _rewardedVideoController.LoadAds();
}

void AdsManager::OnInitializationFailed(const std::string& error, const std::string& message)
{
    Warn("the ad network ({}) did not start: {}: {}", sdk::Get<sdk::AdNetwork>().Version(), error, message);
}

} // namespace zarnok
