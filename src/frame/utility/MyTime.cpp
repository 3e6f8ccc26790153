/*
 * Reads the wall clock in whole milliseconds and converts between UTC instants, local readings,
 * Unix times and display text. Midnight and Monday are found in UTC, so a day here turns over at
 * the same instant in every time zone. Only ToLocalTime and ConvertDateLocalTimeToUnixTime consult
 * the system's time zone.
 */
#include "frame/utility/MyTime.h"

#include "platform/device/WallClock.h"

#include <fmt/format.h>

#include <ctime>

namespace zarnok::MyTime {
namespace {

namespace chrono = std::chrono;

DateTime Midnight(DateTime time)
{
    return chrono::floor<chrono::days>(time);
}

std::time_t WholeSeconds(DateTime time)
{
    return chrono::floor<chrono::seconds>(time).time_since_epoch().count();
}

} // namespace

DateTime Now()
{
    return chrono::floor<chrono::milliseconds>(WallClock::Now());
}

std::int64_t CurrentUnixTime()
{
    return ConvertDateTimeToUnixTime(Now());
}

std::int64_t TodayUnixTime()
{
    return ConvertDateTimeToUnixTime(Midnight(Now()));
}

std::int64_t TomorrowUnixTime()
{
    return ConvertDateTimeToUnixTime(Midnight(Now()) + chrono::days(1));
}

DateTime GetTimeSinceUnixEpoch(std::int64_t milliseconds)
{
    return EpochTime + chrono::milliseconds(milliseconds);
}

DateTime GetTimeSinceToday(std::int64_t milliseconds)
{
    return Midnight(Now()) + chrono::milliseconds(milliseconds);
}

DateTime GetTimeSinceMonday(std::int64_t milliseconds, DateTime now)
{
    const chrono::sys_days today = chrono::floor<chrono::days>(now);
    // The weekday difference wraps within 0 to 6, so on a Sunday this goes back 6 days and not
    // forward 1.
    return today - (chrono::weekday(today) - chrono::Monday) + chrono::milliseconds(milliseconds);
}

// Both ends count as inside. A begin later than the end matches nothing, so a span across midnight
// needs two calls.
bool IsThisMomentInTimeOfToday(std::int64_t beginMilliseconds, std::int64_t endMilliseconds, DateTime now)
{
    const std::int64_t elapsed = (now - Midnight(now)).count();
    return beginMilliseconds <= elapsed && elapsed <= endMilliseconds;
}

DateTime ToLocalTime(DateTime utc)
{
    const std::time_t seconds = WholeSeconds(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + chrono::seconds(local.tm_gmtoff);
}

std::int64_t ConvertDateTimeToUnixTime(DateTime date)
{
    return (date - EpochTime).count();
}

std::int64_t ConvertDateLocalTimeToUnixTime(DateTime date)
{
    const std::time_t reading = WholeSeconds(date);
    std::tm fields{};
    gmtime_r(&reading, &fields);
    // Lets mktime work out whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    // At UTC+2 a reading of 12:00 becomes 10:00: -7,200 seconds are added to the date, which keeps
    // its milliseconds.
    return ConvertDateTimeToUnixTime(date + chrono::seconds(std::mktime(&fields) - reading));
}

std::string ConvertSecondsToStringTime(int seconds, bool isAlwaysShowHour, bool isAlwaysShowDay)
{
    std::string text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    // 90,000 seconds give "01:01:00:00": 1 day, and 25 mod 24 = 1 hour.
    if (seconds >= 3'600 || isAlwaysShowHour || isAlwaysShowDay)
        text.insert(0, fmt::format("{:02}:", seconds / 3'600 % 24));
    if (seconds >= 86'400 || isAlwaysShowDay)
        text.insert(0, fmt::format("{:02}:", seconds / 86'400));
    return text;
}

std::string ConvertTimeSpanToStringTime(chrono::seconds span, std::string_view suffix, bool isAlwaysShowFull)
{
    constexpr std::pair<chrono::seconds, std::string_view> kUnits[] = {{chrono::days(1), "day"},
                                                                       {chrono::hours(1), "hour"},
                                                                       {chrono::minutes(1), "minute"},
                                                                       {chrono::seconds(1), "second"}};
    // A negative span counts as zero, which leaves only the suffix unless all units are asked for.
    span = std::max(span, chrono::seconds::zero());
    std::string text;
    for (const auto& [length, name] : kUnits) {
        const auto count = span / length;
        span %= length;
        if (count > 0 || isAlwaysShowFull)
            text += fmt::format("{}{} {}{}", text.empty() ? "" : " ", count, name, count > 1 ? "s" : "");
    }
    return text.append(suffix);
}

} // namespace zarnok::MyTime
