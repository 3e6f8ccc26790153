/*
 * Pins how clock times and durations are computed and written, and how a timer fed by hand reports
 * its end. The date cases pass in one fixed Sunday, so their results don't depend on the day they
 * run. The summer-time case sets the time zone of the whole process.
 */
#include "frame/utility/MyTime.h"

#include "frame/device/TimeUtils.h"
#include "frame/utility/MyTimer.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using namespace std::chrono;

// A Sunday ends a week that starts on Monday, so the expected Monday lies six days back, on 1
// July.
const DateTime kSunday = sys_days(2024y / July / 7) + 15h + 4min + 5s;

TEST(MyTime, CountsFromMidnightAndMonday)
{
    EXPECT_EQ(TimeUtils::ParseFormatForSave(MyTime::GetTimeSinceMonday(1'000, kSunday)), "2024_07_01_00_00_01");
    EXPECT_EQ(TimeUtils::ParseDate(MyTime::GetTimeSinceMonday(0, kSunday + days(1))), "08/07/2024");

    // 54,245,000 milliseconds since midnight. Both ends of the range count as inside.
    const std::int64_t now = milliseconds(15h + 4min + 5s).count();
    EXPECT_TRUE(MyTime::IsThisMomentInTimeOfToday(now, now, kSunday));
    EXPECT_FALSE(MyTime::IsThisMomentInTimeOfToday(0, now - 1, kSunday));
}

TEST(MyTime, TheLocalClockFollowsSummerTime)
{
    // The zone is spelled out as a rule with its change dates, which needs no zone database. July
    // is two hours ahead of UTC, so 15:04:05 reads 17:04:05.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const DateTime local = MyTime::ToLocalTime(kSunday);

    EXPECT_EQ(TimeUtils::ParseTime(local), "17:04:05");
    EXPECT_EQ(MyTime::ConvertDateLocalTimeToUnixTime(local), MyTime::ConvertDateTimeToUnixTime(kSunday));
}

TEST(MyTime, WritesDurations)
{
    EXPECT_EQ(MyTime::ConvertSecondsToStringTime(75), "01:15");
    EXPECT_EQ(MyTime::ConvertSecondsToStringTime(3'725), "01:02:05");
    EXPECT_EQ(MyTime::ConvertSecondsToStringTime(90'061), "01:01:01:01");
    EXPECT_EQ(MyTime::ConvertSecondsToStringTime(59, false, true), "00:00:00:59");
    EXPECT_EQ(MyTime::ConvertTimeSpanToStringTime(51h + 1min, " left"), "2 days 3 hours 1 minute left");
    EXPECT_EQ(MyTime::ConvertTimeSpanToStringTime(2h, "", true), "0 day 2 hours 0 minute 0 second");
}

TEST(MyTimer, IsJustDoneOnceUntilItIsSetAgain)
{
    MyTimer timer(2);
    timer.Update(0.5f);
    EXPECT_EQ(timer.GetPercent(), 0.25f);
    EXPECT_FALSE(timer.IsJustDone());

    // Overshooting the 2 seconds must cap the share at 1.
    timer.Update(5);
    EXPECT_EQ(timer.GetPercent(), 1);
    EXPECT_TRUE(timer.IsJustDone());
    EXPECT_FALSE(timer.IsJustDone());

    // A length of zero is done at once, and its share is 1 rather than a division by zero.
    timer.SetTime(0);
    EXPECT_EQ(timer.GetPercent(), 1);
    EXPECT_TRUE(timer.IsJustDone());
}

} // namespace
} // namespace zarnok
