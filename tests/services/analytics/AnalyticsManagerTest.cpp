/*
 * Checks when analytics events leave the queue, what they carry, and how a play session is opened,
 * continued and ended. Two channels are watched: Logged reads the batched analytics events,
 * Attributed the attribution events, which need no batch. Both read everything recorded since the
 * test began, so expected lists grow within a test. Time is simulated through Pass, and a session
 * from an earlier run is imitated by writing its preferences before StartAnalytics.
 */
#include "tests/services/ServicesFixture.h"

namespace zarnok {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsManagerTest : public ServicesFixture {
protected:
    /// Without the ad network, whose start is an event of its own.
    void StartAnalytics()
    {
        // The dependency check comes before Init, and the frames after it let the start-up finish
        // before a test sends its first event.
        firebase.CheckDepencies();
        analytics.Init();
        RunFrames(3);
    }

    static std::vector<std::string> Logged() { return SdkValues("analytics", "logEvent", "parameter"); }
    static std::vector<std::string> Attributed() { return SdkValues("attribution", "sendEvent", "name"); }

    static std::string Value(std::size_t event, std::string_view name)
    {
        // Uses at, so a missing event throws and fails the test instead of reading past the end.
        return json::GetString(SdkCalls("attribution", "sendEvent").at(event).at("values"), name);
    }

    static std::string TimeOfDay(std::chrono::milliseconds time)
    {
        // Tests compare these strings with EXPECT_GE, character by character. That agrees with the
        // order in time as long as both numbers have equally many digits.
        return std::to_string((kToday + time).time_since_epoch().count());
    }

    // Has to run before StartAnalytics, which decides from these values whether the old session
    // goes on. The arguments are offsets from the midnight that begins kToday.
    static void StoreSession(std::chrono::minutes start, std::chrono::minutes pause, std::chrono::minutes end)
    {
        prefs::SetString("SessionID", "old");
        prefs::SetString("SessionStart", TimeOfDay(start));
        prefs::SetString("SessionPause", TimeOfDay(pause));
        prefs::SetString("SessionEnd", TimeOfDay(end));
    }
};

TEST_F(AnalyticsManagerTest, EventsLeaveInFivesOrTenSecondsAfterTheLastOrOnPause)
{
    StartAnalytics();
    // The fourth event is followed by a wait too, so 24 seconds pass after the first with nothing
    // sent: each event starts the ten seconds again. The fifth then sends the batch at once, with
    // no further time.
    for (int i = 0; i < 4; ++i) {
        analytics.LeaderboardOpen();
        Pass(6s);
    }
    EXPECT_THAT(Logged(), IsEmpty());
    analytics.LeaderboardOpen();
    EXPECT_THAT(Logged(), SizeIs(5));

    analytics.LeaderboardOpen();
    Pass(11s);
    EXPECT_THAT(Logged(), SizeIs(6));

    analytics.LeaderboardOpen();
    // No time passes here; the pause itself sends the waiting event.
    World::NotifyPause(true);
    EXPECT_THAT(Logged(), SizeIs(7));
}

TEST_F(AnalyticsManagerTest, QuittingSendsTheQueueAndMarksWhereTheSessionEnds)
{
    StartAnalytics();
    Pass(5min);
    analytics.LeaderboardOpen();
    World::Shutdown();

    EXPECT_THAT(Logged(), ElementsAre("leaderboard"));
    // The clock starts at 10:00, so after five minutes the stored pause must be 10:05 or later.
    EXPECT_GE(prefs::GetString("SessionPause"), TimeOfDay(10h + 5min));
}

TEST_F(AnalyticsManagerTest, AnEventCarriesItsParametersAsOrderedJsonAndABareOneNothing)
{
    StartAnalytics();
    analytics.AdRequest(AnalyticsManager::EAdType::interstitial);
    analytics.AdComplete();
    // A second completion without a new request is not logged: three calls leave two events.
    analytics.AdComplete();
    Pass(11s);

    EXPECT_THAT(SdkValues("analytics", "logEvent", "name"), ElementsAre("firebase-Zarnok 2", "firebase-Zarnok 2"));
    EXPECT_THAT(Logged(), ElementsAre("ad_request", ""));
    // The keys come in alphabetical order, and the pattern leaves open just the digits of the
    // session id and the timestamp.
    EXPECT_THAT(SdkValues("analytics", "logEvent", "value").at(0),
                testing::MatchesRegex(R"(\{"ses_id":"ses0_[0-9]+","timestamp":"[0-9]+","type":"interstitial"\})"));
}

TEST_F(AnalyticsManagerTest, NothingLeavesBeforeInitAndThenOneAttributionEventAFrame)
{
    analytics.EmulationBoot();
    // The repeated boot event is dropped, so the queue holds "emu_boot" and "rewind". The first
    // frame after Init sends one, a later frame the other.
    analytics.EmulationBoot();
    analytics.SendRewindEvent("accepted");
    Pass(1min);
    EXPECT_THAT(SdkCalls("attribution"), IsEmpty());
    EXPECT_THAT(SdkCalls("analytics"), IsEmpty());

    analytics.Init();
    RunFrames(1);
    EXPECT_THAT(Attributed(), ElementsAre("emu_boot"));
    RunFrames(5);
    EXPECT_THAT(Attributed(), ElementsAre("emu_boot", "rewind"));
}

TEST_F(AnalyticsManagerTest, EventsAreHeldWhileConsentIsWithdrawn)
{
    StartAnalytics();
    GameConfigs::SetConsentAccepted(false);
    // Six events would fill a batch of five and the wait exceeds ten seconds, so consent alone
    // holds them back. Once it returns, one frame sends all six, not just five.
    for (int i = 0; i < 6; ++i)
        analytics.LeaderboardOpen();
    Pass(11s);
    EXPECT_THAT(Logged(), IsEmpty());

    GameConfigs::SetConsentAccepted(true);
    RunFrames(1);
    EXPECT_THAT(Logged(), SizeIs(6));
}

TEST_F(AnalyticsManagerTest, AnUnavailableServiceGetsNothingAndCountsNoOpen)
{
    // Must be set before the start, where the dependency check finds the service unavailable.
    // Attribution is a separate channel and still gets its "pause_start".
    settings::Merge({{"analyticsStandIn", "unavailable"}});
    StartAnalytics();
    analytics.PauseMenuOpen();
    analytics.UpdateUserProperties("player");
    Pass(11s);

    EXPECT_THAT(SdkValues("analytics", "", "call"), ElementsAre("checkDependencies"));
    EXPECT_THAT(Attributed(), ElementsAre("pause_start"));
    EXPECT_EQ(AnalyticsManager::CacheCountAppOpen(), 0);
}

TEST_F(AnalyticsManagerTest, TheFirstRunIsOnlyCounted)
{
    StartAnalytics();
    Pass(11s);
    EXPECT_EQ(AnalyticsManager::CacheCountAppOpen(), 1);
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(AnalyticsManagerTest, ALaterRunReportsTheReopenAndANewVersion)
{
    // Two earlier opens make this the third, which is reported as a reopen. The stored 1.0.4
    // differs from the running 1.0.5, so "game_update" follows and the new version is stored.
    prefs::SetInt("AppOpen", 2);
    prefs::SetString("LastVersion", "1.0.4");
    StartAnalytics();
    analytics.UpdateUserProperties("player-7");
    Pass(11s);

    EXPECT_THAT(Logged(), ElementsAre("app_reopen", "game_update"));
    EXPECT_EQ(SdkValues("analytics", "logEvent", "value").at(1), R"({"app_version":"1.0.5"})");
    EXPECT_EQ(prefs::GetString("LastVersion"), "1.0.5");
    EXPECT_EQ(AnalyticsManager::CacheCountAppOpen(), 3);
    EXPECT_THAT(SdkValues("analytics", "setUserProperty", "name"),
                ElementsAre("soft_ver", "fcm_token", "soft_ver", "fcm_token", "user_id"));
}

TEST_F(AnalyticsManagerTest, ASessionEndsHalfAnHourAfterTheLastActivityAndANewOneFollows)
{
    StartAnalytics();
    // Read now, because the session that follows replaces the stored id.
    const std::string first = prefs::GetString("SessionID");
    AnalyticsManager::CountSave();
    AnalyticsManager::CountSave();
    Pass(20min);
    analytics.OnPlayerAction();
    // 49 minutes after the start but 29 after the last action, so the session is still open. Two
    // more minutes make 31, past the half hour, and the session ends.
    Pass(29min);
    EXPECT_THAT(Attributed(), IsEmpty());

    Pass(2min);
    ASSERT_THAT(Attributed(), ElementsAre("session_length", "saves_used"));
    // The length runs from the start, 20 + 29 + 2 = 51 minutes. Dividing by 60 ignores the odd
    // seconds that the frames add.
    EXPECT_EQ(std::stoi(Value(0, "num_sec")) / 60, 51);
    EXPECT_EQ(Value(1, "ses_id"), first);
    EXPECT_EQ(Value(1, "num_save"), "2");

    // An event between two sessions must not keep the next from starting.
    analytics.LeaderboardOpen();
    Pass(2s);
    EXPECT_THAT(prefs::GetString("SessionID"), testing::StartsWith("ses1_"));
}

TEST_F(AnalyticsManagerTest, ASessionEndsAtMidnight)
{
    // The action comes at 23:51 and the session ends by 00:01, ten minutes later, so the half hour
    // without activity cannot be what ended it.
    WallClock::Set(kToday + 23h + 50min);
    StartAnalytics();
    Pass(1min);
    analytics.OnPlayerAction();
    Pass(10min);
    EXPECT_THAT(Attributed(), ElementsAre("session_length", "saves_used"));
}

TEST_F(AnalyticsManagerTest, AStoredSessionThatTimedOutEndsAtItsLastPause)
{
    // Started at 8:00, paused at 8:05, due to end at 8:30. At 10:00 it is over, and its length is
    // the 300 seconds up to the pause, not the 1800 up to the stored end.
    StoreSession(8h, 8h + 5min, 8h + 30min);
    StartAnalytics();
    EXPECT_EQ(Value(0, "ses_id"), "old");
    EXPECT_EQ(Value(0, "num_sec"), "300");
    EXPECT_GE(prefs::GetString("SessionStart"), TimeOfDay(10h));
}

TEST_F(AnalyticsManagerTest, AStoredSessionThatHasNotTimedOutGoesOn)
{
    // The stored end of 10:20 still lies ahead at 10:00, so no end is reported. The id does not
    // stay "old" but is built again from the stored start.
    StoreSession(9h + 50min, 9h + 55min, 10h + 20min);
    StartAnalytics();
    EXPECT_THAT(Attributed(), IsEmpty());
    EXPECT_EQ(prefs::GetString("SessionID"), "ses0_" + TimeOfDay(9h + 50min));
}

TEST_F(AnalyticsManagerTest, ALostConnectionIsReportedWhenItReturns)
{
    StartAnalytics();
    analytics.OnInternetConnectChanged(false);
    EXPECT_THAT(Attributed(), IsEmpty());
    // Going offline reports nothing by itself. The return sends both events, and a second
    // "connected" adds just the one for being connected.
    analytics.OnInternetConnectChanged(true);
    analytics.OnInternetConnectChanged(true);
    EXPECT_THAT(Attributed(),
                ElementsAre("session_without_connectivity", "session_with_connectivity", "session_with_connectivity"));
}

TEST_F(AnalyticsManagerTest, APauseIsMeasuredOncePerOpening)
{
    StartAnalytics();
    // Closing a menu that was not opened reports nothing, and neither does the second close below;
    // only the open and close pair gives a duration.
    analytics.PauseMenuClose();
    analytics.PauseMenuOpen();
    Pass(5min);
    analytics.PauseMenuClose();
    analytics.PauseMenuClose();
    ASSERT_THAT(Attributed(), ElementsAre("pause_start", "pause_duration"));
    EXPECT_EQ(std::stoi(Value(1, "num_sec")) / 60, 5);
}

} // namespace
} // namespace zarnok
