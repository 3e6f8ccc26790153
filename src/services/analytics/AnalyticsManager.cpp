/*
 * Collects game events and sends them to two services, and measures play sessions. Events for
 * Firebase wait in a list that is flushed in batches, while those for attribution go out at once,
 * or queue until Init has run. Update drives the timed work: session changes, late flushes and the
 * queue. Session times are also kept in the preferences, so that the next launch can close or
 * continue a session that the app's exit cut off.
 */
#include "services/analytics/AnalyticsManager.h"

#include "frame/config/GameConfigs.h"
#include "frame/utility/MyTime.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "services/analytics/FirebaseManager.h"

namespace zarnok {
namespace {

// The fifth waiting event triggers a flush. A smaller batch goes out once ten seconds pass without
// a new event.
constexpr std::size_t EVENT_FLUSH_NUMBER = 5;
// Milliseconds.
constexpr std::int64_t EVENT_FLUSH_TIME = 10'000;
constexpr std::int64_t SESSION_MIN_DURATION = 10'000;
// Half an hour.
constexpr std::int64_t SESSION_TIMEOUT_DURATION = 1'800'000;
// The pause between the end of one session and the start of the next.
constexpr std::int64_t kSessionGap = 1'000;

constexpr auto kAppOpenKey = "AppOpen";
constexpr auto kLastVersionKey = "LastVersion";
constexpr auto kSessionIdKey = "SessionID";
constexpr auto kSessionStartKey = "SessionStart";
constexpr auto kSessionEndKey = "SessionEnd";
constexpr auto kSessionPauseKey = "SessionPause";
constexpr auto kSessionSaveKey = "SessionSave";

using Parameter = sdk::EventParameters::value_type;

std::int64_t StoredTime(std::string_view key)
{
    // Text that is not a number reads as 0, which stands for "no time stored".
    return strings::ParseInt64(prefs::GetString(key)).value_or(0);
}

void StoreTime(std::string_view key, std::int64_t time)
{
    // A Unix time in milliseconds needs more than 32 bits, so it is kept as decimal text.
    prefs::SetString(key, std::to_string(time));
}

Parameter SessionId()
{
    // The stored id changes only in SessionStart, so events sent while a session is being closed
    // still carry its id.
    return {"ses_id", prefs::GetString(kSessionIdKey)};
}

Parameter Timestamp()
{
    return {"timestamp", std::to_string(MyTime::CurrentUnixTime())};
}

Parameter WholeSeconds(std::int64_t milliseconds)
{
    // Fractions are cut off: 12,999 ms gives "12".
    return {"num_sec", std::to_string(milliseconds / 1000)};
}

// Serves as the condition that routines wait on and as a check before a flush. It is also false
// while there is no FirebaseManager, so code that runs right after it may use the instance.
bool AreDependenciesAvailable()
{
    const auto* firebase = FirebaseManager::instance();
    return firebase && firebase->dependencyStatus() == sdk::EventAnalytics::kAvailable;
}

std::string ToJsonText(const sdk::EventParameters& parameters)
{
    // The ordered type keeps the parameters in the order they were given. If a name occurs twice,
    // the later value wins.
    nlohmann::ordered_json object;
    for (const auto& [name, value] : parameters)
        object[name] = value;
    // Invalid UTF-8 is replaced; by default, dump would throw on it.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

std::string AnalyticsManager::NameOf(EAdType type)
{
    // The order has to match the values of EAdType, since the value is the index. A value past the
    // end makes `at` throw.
    constexpr std::array kNames{"banner", "interstitial", "native", "incent"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::string AnalyticsManager::NameOf(AdLocation location)
{
    constexpr std::array kNames{"mainMenu", "adImpression", "saveSlot", "loadSlot", "rewind", "startNewGame"};
    return kNames.at(static_cast<std::size_t>(location));
}

int AnalyticsManager::CacheCountAppOpen()
{
    return prefs::GetInt(kAppOpenKey);
}

void AnalyticsManager::CountSave()
{
    // Kept in the preferences, so the count does not depend on the app staying open.
    prefs::SetInt(kSessionSaveKey, prefs::GetInt(kSessionSaveKey) + 1);
}

void AnalyticsManager::Init()
{
    if (std::exchange(_started, true))
        return;
    const bool anonymous = GameConfigs::IsAnonymousTracking();
    sdk::Get<sdk::Attribution>().Start({.developerKey = settings::GetString("attributionDeveloperKey"),
                                        .disableAdvertisingIdentifiers = anonymous,
                                        .anonymizeUser = anonymous});
    // Comes after the attribution service has started, because DoStart may send the end of the
    // last session through it.
    StartRoutine(DoStart());
}

Routine AnalyticsManager::DoStart()
{
    const Time start = StoredTime(kSessionStartKey);
    const Time pause = StoredTime(kSessionPauseKey);
    const Time end = StoredTime(kSessionEndKey);
    // Say a session began at 1,000,000, was paused at 1,060,000 and has its end stored as
    // 2,800,000. A launch at 3,000,000 closes it with a length of 60 seconds, up to the pause, and
    // starts a new one. A launch at 2,000,000 continues it from 1,000,000. With no stored start,
    // SessionStart gets 0 and takes the current time.
    if (start > 0 && pause > 0 && end > 0 && end < MyTime::CurrentUnixTime()) {
        // The last run's session timed out while the app was closed.
        SessionEnd(pause);
        SessionStart();
    } else {
        SessionStart(start);
    }
    // Sessions do not wait for Firebase; only the reports of the reopening do.
    co_await Until(AreDependenciesAvailable);
    AppReOpen();
}

void AnalyticsManager::AppReOpen()
{
    const int earlierOpens = CacheCountAppOpen();
    // Raised after DoStart has started the session, so that session's id holds the count from
    // before this launch.
    prefs::SetInt(kAppOpenKey, earlierOpens + 1);
    if (earlierOpens == 0)
        return;

    AddIntoFirebase({"app_reopen", {Timestamp()}});
    const std::string& version = device::App().version;
    // Needs a version stored by an earlier reopening, so the first reopening reports no update.
    // The new version is stored only after the comparison.
    if (const auto last = prefs::GetString(kLastVersionKey); !last.empty() && last != version)
        AddIntoFirebase({"game_update", {{"app_version", version}}});
    prefs::SetString(kLastVersionKey, version);
    UpdateUserProperties({});
}

void AnalyticsManager::UpdateUserProperties(std::string userID, std::string gender)
{
    StartRoutine(SetUserProperties(std::move(userID), std::move(gender)));
}

// The texts are taken by value because the routine may still be waiting after its caller has
// returned. Empty ones leave the property as it was.
Routine AnalyticsManager::SetUserProperties(std::string userID, std::string gender)
{
    co_await Until(AreDependenciesAvailable);
    auto& service = sdk::Get<sdk::EventAnalytics>();
    service.SetUserProperty("soft_ver", device::App().version);
    service.SetUserProperty("fcm_token", FirebaseManager::instance()->token());
    if (!userID.empty())
        service.SetUserProperty("user_id", userID);
    if (!gender.empty())
        service.SetUserProperty("sex", gender);
}

void AnalyticsManager::Update()
{
    if (!_started)
        return;
    const Time now = MyTime::CurrentUnixTime();
    UpdateSession(now);
    if (mFlushTargetTime && *mFlushTargetTime < now)
        FlushFirebaseEvents();
    if (!_listPendingEvents.empty()) {
        // One queued event goes out in each frame. `_started` is true here, so SendToAppsFlyer
        // sends the event and does not queue it again.
        SendToAppsFlyer(std::move(_listPendingEvents.front()));
        _listPendingEvents.pop_front();
    }
}

void AnalyticsManager::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    // The app may be ended in the background without further notice, so the time is stored now.
    // DoStart uses it as the end of the session if the app comes back too late.
    if (StoredTime(kSessionStartKey) > 0)
        StoreTime(kSessionPauseKey, MyTime::CurrentUnixTime());
    FlushFirebaseEvents();
}

// A positive `forceStartTime` continues an earlier session with its old start, while the minimum
// and the time-out still count from now.
void AnalyticsManager::SessionStart(Time forceStartTime)
{
    const Time now = MyTime::CurrentUnixTime();
    const Time start = forceStartTime > 0 ? forceStartTime : now;
    mSessionTargetNewTime.reset();
    mSessionTargetMinTime = now + SESSION_MIN_DURATION;
    mSessionTargetEndTime = now + SESSION_TIMEOUT_DURATION;
    // With 4 opens and a start of 1,000,000 the id is "ses4_1000000".
    prefs::SetString(kSessionIdKey, fmt::format("ses{}_{}", CacheCountAppOpen(), start));
    StoreTime(kSessionStartKey, start);
    StoreTime(kSessionEndKey, now + SESSION_TIMEOUT_DURATION);
    prefs::SetInt(kSessionSaveKey, 0);
}

// A positive `forceEndTime` closes the session at that past moment, whatever its length. Otherwise
// it ends now, and one shorter than ten seconds is left running. A refused call changes nothing.
void AnalyticsManager::SessionEnd(Time forceEndTime)
{
    const Time now = MyTime::CurrentUnixTime();
    const bool forced = forceEndTime > 0;
    const Time start = StoredTime(kSessionStartKey);
    const Time end = forced ? forceEndTime : now;
    if (start < 0 || end < start || (!forced && end - start < SESSION_MIN_DURATION))
        return;

    SendToBoth({"session_length", {SessionId(), WholeSeconds(end - start)}});
    StoreTime(kSessionStartKey, 0);
    StoreTime(kSessionEndKey, 0);
    mSessionTargetMinTime.reset();
    mSessionTargetEndTime.reset();
    mSessionTargetNewTime = now + kSessionGap;
    // The count is read here before the next line clears it for the next session.
    SendToAppsFlyer({"saves_used", {SessionId(), {"num_save", std::to_string(prefs::GetInt(kSessionSaveKey))}}});
    prefs::SetInt(kSessionSaveKey, 0);
}

// The three target times act as states, checked in order. For the first ten seconds only the
// minimum is watched; then presses and the time-out count; after the end, the one-second gap runs
// until a new session starts.
void AnalyticsManager::UpdateSession(Time now)
{
    if (mSessionTargetMinTime) {
        if (*mSessionTargetMinTime < now)
            mSessionTargetMinTime.reset();
    } else if (mSessionTargetEndTime) {
        // Checked before the time-out, so a press in the same frame still saves the session.
        if (ui::EventSystem::WasPointerPressedThisFrame())
            OnPlayerAction();
        if (*mSessionTargetEndTime < now)
            SessionEnd();
    } else if (mSessionTargetNewTime && *mSessionTargetNewTime < now) {
        SessionStart();
    }
}

// Activity pushes the end back, though never into the next day. Between two sessions there is no end to push.
void AnalyticsManager::OnPlayerAction()
{
    // At 23:50 the half hour would reach 00:20, so the earlier limit from TomorrowUnixTime is
    // taken.
    if (mSessionTargetEndTime)
        mSessionTargetEndTime =
            std::min(MyTime::TomorrowUnixTime(), MyTime::CurrentUnixTime() + SESSION_TIMEOUT_DURATION);
}

void AnalyticsManager::AddIntoFirebase(Event event)
{
    mListEvent.push_back(std::move(event));
    if (mListEvent.size() >= EVENT_FLUSH_NUMBER)
        FlushFirebaseEvents();
    else
        mFlushTargetTime = MyTime::CurrentUnixTime() + EVENT_FLUSH_TIME;
    // An event counts as activity, just as a press does.
    OnPlayerAction();
}

void AnalyticsManager::FlushFirebaseEvents()
{
    // Leaves before the list is cleared, so the events stay and a later call tries again.
    if (!GameConfigs::CanCollectData() || !AreDependenciesAvailable() || !FirebaseManager::instance()->isFBinit())
        return;
    auto& service = sdk::Get<sdk::EventAnalytics>();
    // The events share this one name; an event's own name and its parameters as JSON go along with
    // it.
    const std::string name = strings::Format("firebase-{0}", device::App().productName);
    for (const Event& event : mListEvent) {
        if (event.data.empty())
            service.LogEvent(name);
        else
            service.LogEvent(name, event.name, ToJsonText(event.data));
    }
    mListEvent.clear();
    mFlushTargetTime.reset();
}

// Before Init the event waits in the queue that Update empties later.
void AnalyticsManager::SendToAppsFlyer(Event event)
{
    if (_started)
        sdk::Get<sdk::Attribution>().SendEvent(event.name, event.data);
    else
        _listPendingEvents.push_back(std::move(event));
}

void AnalyticsManager::SendToBoth(const Event& event)
{
    AddIntoFirebase(event);
    SendToAppsFlyer(event);
}

void AnalyticsManager::OnInternetConnectChanged(bool isConnect)
{
    if (!isConnect) {
        // Cannot be sent while offline, so it is held until the connection returns, with the id of
        // the session in which it was lost. A second loss before then replaces it.
        trackdisconnect = {"session_without_connectivity", {SessionId()}};
        return;
    }
    // The exchange empties the slot, so the held event is sent once, ahead of the report of the
    // new connection.
    if (auto deferred = std::exchange(trackdisconnect, std::nullopt))
        SendToAppsFlyer(std::move(*deferred));
    SendToAppsFlyer({"session_with_connectivity", {SessionId()}});
}

void AnalyticsManager::EmulationBoot()
{
    // Sent once in a run, since the flag is not stored. The seconds are cut to a whole number.
    if (!std::exchange(mIsEmulationBooted, true))
        SendToBoth({"emu_boot", {{"sec_since_startup", std::to_string(static_cast<int>(Clock::Now()))}}});
}

void AnalyticsManager::LeaderboardOpen()
{
    AddIntoFirebase({"leaderboard", {SessionId(), Timestamp()}});
}

void AnalyticsManager::PauseMenuOpen()
{
    SendToBoth({"pause_start", {SessionId(), Timestamp()}});
    mPauseMenuOpenTime = MyTime::CurrentUnixTime();
}

void AnalyticsManager::PauseMenuClose()
{
    // Taking the opening time out means that a second close, or one without an opening, sends
    // nothing. A menu opened at 1,000,000 and closed at 1,004,500 reports "4".
    if (const auto opened = std::exchange(mPauseMenuOpenTime, std::nullopt))
        SendToBoth({"pause_duration", {SessionId(), Timestamp(), WholeSeconds(MyTime::CurrentUnixTime() - *opened)}});
}

void AnalyticsManager::SendRewindEvent(const std::string& rewindStatus)
{
    SendToAppsFlyer({"rewind", {{"rewind_status", rewindStatus}}});
}

void AnalyticsManager::AdInitialize()
{
    if (!std::exchange(mIsAdInit, true))
        AddIntoFirebase({"ad_init"});
}

// May be called at each ad, as the banner does; only the first call in a run adds the event.
void AnalyticsManager::AdComplete()
{
    if (!std::exchange(mIsAdInitCompleted, true))
        AddIntoFirebase({"ad_complete"});
}

void AnalyticsManager::AdRequest(EAdType type)
{
    SendToBoth({"ad_request", {SessionId(), Timestamp(), {"type", NameOf(type)}}});
}

void AnalyticsManager::AdImpression(EAdType type)
{
    AddIntoFirebase({"ad_impression", {SessionId(), Timestamp(), {"type", NameOf(type)}}});
    // One impression therefore gives one event for Firebase and two for attribution, the view and
    // its end.
    AdViewed(type, AdLocation::adImpression);
}

void AnalyticsManager::AdViewed(EAdType type, AdLocation location)
{
    sendAppsFlyerAdViewEvent("successful_view", "launch_game", "", NameOf(type), NameOf(location));
    sendAppsFlyerContentViewEndEvent(NameOf(type), NameOf(location));
}

void AnalyticsManager::sendAppsFlyerAdViewEvent(const std::string& viewComplete, const std::string& contentType,
                                                const std::string& adId, const std::string& adType,
                                                const std::string& adLocation)
{
    SendToAppsFlyer({"ad_view",
                     {{"adLocation", adLocation},
                      {"af_ad_type", adType},
                      {"view_complete", viewComplete},
                      {"content_type", contentType},
                      {"ad_id", adId}}});
}

void AnalyticsManager::sendAppsFlyerContentViewEndEvent(const std::string& adType, const std::string& adLocation)
{
    SendToAppsFlyer({"sd_content_view_end", {{"adLocation", adLocation}, {"af_ad_type", adType}}});
}

void AnalyticsManager::sendAppsFlyerAdClickEvent(const std::string& adId)
{
    SendToAppsFlyer({"ad_cpp_click", {{"source", GameConfigs::gameName}, {"ad_id", adId}}});
}

void AnalyticsManager::SendATTtrackingEvent(const std::string& attStatus)
{
    SendToAppsFlyer({"att_status", {{"status", attStatus}}});
}

void AnalyticsManager::SendFirstSeenEvent(bool value, const std::string& status)
{
    Event event{"first_seen_att", {{"value", value ? "true" : "false"}}};
    // The parameter is left out altogether when there is no status, not sent empty.
    if (!status.empty())
        event.data.emplace_back("status", status);
    SendToAppsFlyer(std::move(event));
}

} // namespace zarnok
