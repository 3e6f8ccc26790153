/*
 * Checks when reminders are scheduled, how the user's switch and the system permission hold them
 * back, and how long the toast for a reply stays. Most tests work on the fixture's `notifications`
 * and compare the journal of calls to the reminder SDK, where order and number matter. Init()
 * divides the flow: requests made before it must not reach the SDK.
 */
#include "platform/codec/Strings.h"
#include "platform/ui/Text.h"
#include "services/notifications/NotificationDispatcher.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/TestApp.h"

#include <cstdlib>

namespace zarnok {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using NotificationManagerTest = ServicesFixture;

TEST_F(NotificationManagerTest, RemindersAskedForBeforeTheStartFollowItInLocalTime)
{
    // In this notation the sign counts westwards, so -10 means ten hours ahead of UTC. tzset()
    // makes the C library read the new value; the expected times below are in this zone.
    setenv("TZ", "<+10>-10", 1);
    tzset();
    notifications.ReScheduleNotifications();
    EXPECT_THAT(SdkCalls("reminders"), IsEmpty());

    EXPECT_TRUE(notifications.Init(true));
    EXPECT_FALSE(notifications.Init(true));
    // Seven entries in all, so the second Init() scheduled nothing more. The first is compared
    // only up to the tens of minutes, because its exact time depends on the clock; the others have
    // a fixed time of day, such as two days after 30 January at 18:43.
    EXPECT_THAT(SdkValues("reminders", "send", "fireTime"),
                ElementsAre(StartsWith("2030-01-30 21:0"), "2030-02-01 18:43:00", "2030-02-02 18:51:00",
                            "2030-02-08 18:32:00", "2030-02-10 18:41:00", "2030-02-24 18:39:00",
                            "2030-03-05 18:18:00"));
    EXPECT_THAT(SdkValues("reminders", "send", "channel"), testing::Each("NotificationChannel_ZBQ2"));
    EXPECT_THAT(SdkValues("reminders", "", "call").at(2), "cancelAll");
}

TEST_F(NotificationManagerTest, ADelayOfMoreThanAnHourMovesToTheTimeOfDayEvenIfThatHasPassed)
{
    const std::chrono::local_days day(std::chrono::year(2030) / 1 / 30);
    // 3600 seconds is not more than an hour, so the delay is simply added: 20:00 becomes 21:00.
    EXPECT_EQ(NotificationDispatcher::GetScheduledTime(day + 20h, 3600, 18, 21, 0), day + 21h);
    // 7200 seconds leads to 22:00 on the same day, and the time of day then replaces that with
    // 18:21:05, earlier than the 20:00 it started from.
    EXPECT_EQ(NotificationDispatcher::GetScheduledTime(day + 20h, 7200, 18, 21, 5), day + 18h + 21min + 5s);
}

TEST_F(NotificationManagerTest, AMalformedEntryIsSkipped)
{
    // Spoils the time of one of the seven entries; the other six must still be sent.
    GameConfigs::LoadConfig(strings::ReplaceAll(ConfigString::value, "2-d-18:43:00", "soon"));
    NotificationDispatcher::RemindUserToComeback();
    EXPECT_THAT(SdkCalls("reminders", "send"), SizeIs(6));
}

TEST_F(NotificationManagerTest, TheSwitchCancelsWhenOffAndNeverAsksForPermissionTwice)
{
    settings::Merge({{"notificationsStandIn", "denied"}});
    EXPECT_FALSE(notifications.SetAllowNotification(false));
    EXPECT_TRUE(NotificationManager::isUserAllowNotification()) << "nothing is stored before the start";

    notifications.Init(true);
    EXPECT_FALSE(NotificationManager::PermissionGranted());
    EXPECT_FALSE(notifications.SetAllowNotification(false));
    notifications.SetAllowNotification(false);
    notifications.ReScheduleNotifications();
    EXPECT_TRUE(notifications.SetAllowNotification(true));
    // The list is complete: permission is requested once, although the switch is turned on again
    // after the refusal, and no reminder is sent.
    EXPECT_THAT(SdkValues("reminders", "", "call"),
                ElementsAre("initializePermissions", "requestPermission", "cancelAll", "cancelAllScheduled",
                            "cancelAllDisplayed"));
}

TEST_F(NotificationManagerTest, AChoiceOfOffSurvivesTheStart)
{
    // Stored before Init(), which must respect it and not switch notifications back on.
    NotificationManager::SetIsUserAllowNotification(false);
    EXPECT_FALSE(notifications.Init(true));
    EXPECT_FALSE(NotificationManager::IsNotificationEnabled());
}

TEST_F(NotificationManagerTest, OlderSystemsNeedNoPermission)
{
    // Android asks for permission to show notifications from level 33 on. At 32 it counts as
    // granted, and the SDK is not called at all.
    settings::Merge({{"sdkLevel", 32}});
    notifications.Init(true);
    EXPECT_TRUE(NotificationManager::PermissionGranted());
    EXPECT_THAT(SdkCalls("reminders"), IsEmpty());
}

TEST(ReplyToastTest, ItStaysForFourSecondsAfterTheLatestReply)
{
    StartApp();
    const auto isShown = [] { return NotificationManager::instance()->object().GetInChildren<ui::Text>() != nullptr; };
    NotificationManager::instance()->ShowZDToastMessage();
    ASSERT_TRUE(Drive("expect text _ZD_MESSAGE_RECEIVED_\nshot toast.png\nwait 2.5"));
    // Shown again after 2.5 seconds, which has to restart the 4 seconds. At 3.9 seconds the toast
    // is still there, although the first one began 6.4 seconds ago; at 4.1 it is gone.
    NotificationManager::instance()->ShowZDToastMessage();
    RunSeconds(3.9f);
    EXPECT_TRUE(isShown());
    RunSeconds(0.2f);
    EXPECT_FALSE(isShown());
}

} // namespace
} // namespace zarnok
