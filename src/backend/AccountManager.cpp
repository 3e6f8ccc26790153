/*
 * Keeps the player's age, news, e-mail and dialog flags in the preferences, and derives the age
 * class and the ad-blocked region from them and from the backend's configuration. Start sends for
 * that configuration, and Update waits for GameConfigs::configLoaded before it asks about a forced
 * update. Answers from the network are written to the preferences, so the static getters can be
 * called at any time and see the last stored value.
 */
#include "backend/AccountManager.h"

#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "services/web_views/WebviewManager.h"

#include <algorithm>

namespace zarnok {
namespace {

constexpr auto kSeenNewsKey = "news_last_day";
constexpr auto kLatestNewsKey = "news_new_day";

std::string LatestNews()
{
    // The default differs from the "last" that IsNewNews uses for the seen key. With neither key
    // stored, "last" is compared with "new", so the news counts as unseen even before a download.
    return prefs::GetString(kLatestNewsKey, "new");
}

} // namespace

void AccountManager::Start()
{
    CorvaneSDK::instance()->Setup(GAME_INFO_ID);
    CorvaneSDK::instance()->DownloadGameConfigFromServer();
}

void AccountManager::Update()
{
    UpdateCloudTimers();
    // The order of the two tests matters: the flag is set only once the configuration has loaded,
    // so frames before that do not use up the single request of this run.
    if (GameConfigs::configLoaded && !std::exchange(_hasAskedForNewVersion, true))
        CheckingForceUpdateNewVersion(GameConfigs::GameClientVersion, CorvaneSDK::PlatformOS::Android);
}

void AccountManager::OnDisable()
{
    // A duplicate that is being destroyed knows nothing newer than the preferences.
    if (instance() == this)
        StoreCloudSwitch();
}

void AccountManager::OnApplicationPause(bool paused)
{
    // Acts on going into the pause only; the call for the return does nothing here.
    if (paused)
        RestartCloudTimers();
}

// A failure leaves the last verdict in force, so going offline does not get round an update.
void AccountManager::CheckingForceUpdateNewVersion(int version, CorvaneSDK::PlatformOS os)
{
    CorvaneSDK::instance()->onCheckNewVersionAvaiable(version, os, [](const ForceUpdateResponse& answer) {
        prefs::SetBool(GameConfigs::KEY_IS_NEW_VERSION_AVAILABLE, !answer.supported);
        prefs::SetString(GameConfigs::KEY_URL_NEW_VERSION, answer.supported ? "" : answer.downloadUrl);
    });
}

int AccountManager::UserAge()
{
    return prefs::GetInt(GameConfigs::KEY_USER_AGE, -1);
}

void AccountManager::SetUserAge(int age)
{
    prefs::SetInt(GameConfigs::KEY_USER_AGE, age);
}

GameConfigs::TYPE_AGE AccountManager::AgeType()
{
    using enum GameConfigs::TYPE_AGE;
    const int age = UserAge();
    // A missing age is -1 and has to be caught here, or it would fall below both limits and count
    // as underage. If the saved limits were 13 and 16, ages 12, 13 and 16 would give underage,
    // midage and overage.
    if (age < 0 || age >= GameConfigs::SavedLimitOverAge())
        return overage;
    return age >= GameConfigs::SavedLimitUnderAge() ? midage : underage;
}

std::string AccountManager::Country()
{
    return MyLocalizationManager::CountryCode();
}

std::string AccountManager::Language()
{
    return MyLocalizationManager::LanguageCode();
}

std::string AccountManager::GetDeviceCountry()
{
    return device::Country();
}

bool AccountManager::GetAdBlockedStatusByRegion()
{
    // An empty region list gives false, and asking for it starts a download, so a later call may
    // answer differently.
    return std::ranges::any_of(CorvaneSDK::instance()->GetUnderAgeAdBlockedRegions(),
                               [](const std::string& region) { return strings::EqualsIgnoreCase(region, Country()); });
}

bool AccountManager::IsNewNews()
{
    return prefs::GetString(kSeenNewsKey, "last") != LatestNews();
}

void AccountManager::SetIsNewNews(bool isNew)
{
    if (!isNew)
        prefs::SetString(kSeenNewsKey, LatestNews());
}

void AccountManager::LoadNewsUpdate()
{
    StartRoutine(_CheckNewNews());
}

Routine AccountManager::_CheckNewNews()
{
    // Polls once a second for as long as there is no connection; the request itself is made once.
    while (!NetworkManager::IsConnect())
        co_await Seconds(1);
    // A failed request leaves the stored news as it was, so IsNewNews keeps its answer.
    if (const auto response = co_await http::Fetch(http::Get(WebviewManager::LinkCheckNews())))
        prefs::SetString(kLatestNewsKey, response.body);
}

bool AccountManager::HasEmailCollected()
{
    return prefs::GetInt(GameConfigs::KEY_EMAIL_FILLED) > 0;
}

void AccountManager::SetHasEmailCollected(bool collected)
{
    prefs::SetBool(GameConfigs::KEY_EMAIL_FILLED, collected);
}

bool AccountManager::HasRequestedToHideSubscribeDialog()
{
    return prefs::GetInt(GameConfigs::KEY_HIDE_SUBSCRIBE_DIALOG) > 0;
}

void AccountManager::SetHasRequestedToHideSubscribeDialog(bool hide)
{
    prefs::SetBool(GameConfigs::KEY_HIDE_SUBSCRIBE_DIALOG, hide);
    // Saved at once, unlike the other setters here.
    prefs::Save();
}

} // namespace zarnok
