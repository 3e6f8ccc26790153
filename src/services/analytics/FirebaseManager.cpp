/*
 * Brings up event analytics and push messaging in steps: a dependency check, a wait for consent,
 * then collection and, unless the player is underage, registration for a push token. The token is
 * kept both in memory and in the preferences, so it can be dropped from use and picked up again
 * later. Topics work by kind: one preference key holds the last topic of each, which lets a new
 * topic replace the old one.
 */
#include "services/analytics/FirebaseManager.h"

#include "backend/AccountManager.h"
#include "frame/config/GameConfigs.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/sdk/PushMessaging.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"
#include "services/consent/AgeGatePolicy.h"
#include "services/notifications/NotificationManager.h"

namespace zarnok {
namespace {

constexpr float kTopicDelay = 1;

// Each holds the topic of its kind that was subscribed last.
constexpr auto kAliasTopicKey = "subscribe_app_name";
constexpr auto kVersionTopicKey = "subscribe_app_version";
constexpr auto kAgeTopicKey = "subscribe_age";

void Unsubscribe(std::string_view key)
{
    // The topic to leave comes from the preferences, as it may differ from the one this run would
    // build.
    if (const auto stored = prefs::GetString(key); !stored.empty())
        sdk::Get<sdk::PushMessaging>().Unsubscribe(stored);
    // Without this, a later `Subscribe` to the same topic would find it still stored and do
    // nothing.
    prefs::DeleteKey(key);
}

void Subscribe(std::string_view key, const std::string& topic)
{
    if (!NotificationManager::IsNotificationEnabled() || prefs::GetString(key) == topic)
        return;
    // Must come before the new topic is stored, since it reads the old one from the same key. With
    // "App_Version_Android_123" stored and version 1.2.4 running, the topic ending in 123 is left
    // and the one ending in 124 joined.
    Unsubscribe(key);
    sdk::Get<sdk::PushMessaging>().Subscribe(topic);
    prefs::SetString(key, topic);
}

// The token in memory is empty while notifications are off, which must not cost the stored one.
void StoreToken(const std::string& token)
{
    if (!token.empty())
        prefs::SetString(GameConfigs::KEY_FIREBASE_TOKEN, token);
}

} // namespace

void FirebaseManager::CheckDepencies()
{
    sdk::Get<sdk::EventAnalytics>().CheckDependencies(sdk::OnMainThread(this, &FirebaseManager::CalledAfterSomeTime));
}

void FirebaseManager::CalledAfterSomeTime(int status)
{
    _dependencyStatus = status;
    // With any other status the routine is not started, so collection stays untouched and
    // `isFBinit` stays false.
    if (status == sdk::EventAnalytics::kAvailable)
        StartRoutine(StartOnceConsented());
}

Routine FirebaseManager::StartOnceConsented()
{
    co_await Until(GameConfigs::CanCollectData);
    sdk::Get<sdk::EventAnalytics>().EnableCollection();
    // An underage player gets analytics but no push token, and still counts as initialised below.
    if (!AccountManager::IsUnderage())
        sdk::Get<sdk::PushMessaging>().EnableTokenRegistration(
            sdk::OnMainThread(this, &FirebaseManager::OnTokenReceived));
    _isFBinit = true;
}

void FirebaseManager::OnTokenReceived(const std::string& token)
{
    // Stored even while notifications are off, so that `SetToken` can find it once they are
    // switched on.
    StoreToken(token);
    _token = NotificationManager::IsNotificationEnabled() ? token : "";
}

void FirebaseManager::SetToken()
{
    _token = prefs::GetString(GameConfigs::KEY_FIREBASE_TOKEN);
}

void FirebaseManager::ClearToken()
{
    // Empties the token in memory and stores what it held. If it was empty already, the stored one
    // stays.
    StoreToken(std::exchange(_token, {}));
}

void FirebaseManager::SubscribeTopics()
{
    CallAfter(kTopicDelay, [] {
        // The age topic is not among these, because it needs an age, which `SubscribeAge` is
        // given.
        SubscribeGameAlias();
        SubscribeGameVersion();
    });
}

void FirebaseManager::UnsubscribeAll()
{
    CallAfter(kTopicDelay, [] {
        for (const auto* key : {kAgeTopicKey, kAliasTopicKey, kVersionTopicKey})
            Unsubscribe(key);
    });
}

void FirebaseManager::SubscribeGameAlias()
{
    Subscribe(kAliasTopicKey, GameConfigs::gameAlias);
}

void FirebaseManager::SubscribeGameVersion()
{
    Subscribe(kVersionTopicKey, "App_Version_Android_" + strings::ReplaceAll(device::App().version, ".", ""));
}

void FirebaseManager::SubscribeAge(int age)
{
    Subscribe(kAgeTopicKey, age < AgeGatePolicy::STANDARD_AGE ? "Under_13" : "Equal_Or_Greater_Than_13");
}

} // namespace zarnok
