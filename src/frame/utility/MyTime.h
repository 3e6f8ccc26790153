#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarnok {

/// A reading of a calendar and clock. It is UTC unless it came from `MyTime::ToLocalTime`.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Wall-clock time. A Unix time here counts milliseconds.
namespace MyTime {

inline constexpr DateTime EpochTime{};

DateTime Now();
std::int64_t CurrentUnixTime();
/// The last and the next midnight in UTC.
std::int64_t TodayUnixTime();
std::int64_t TomorrowUnixTime();

DateTime GetTimeSinceUnixEpoch(std::int64_t milliseconds);
DateTime GetTimeSinceToday(std::int64_t milliseconds);
DateTime GetTimeSinceMonday(std::int64_t milliseconds, DateTime now = Now());
bool IsThisMomentInTimeOfToday(std::int64_t beginMilliseconds, std::int64_t endMilliseconds, DateTime now = Now());

/// What the local clock reads at a UTC time.
DateTime ToLocalTime(DateTime utc);
std::int64_t ConvertDateTimeToUnixTime(DateTime date);
/// Takes `date` as a reading of the local clock.
std::int64_t ConvertDateLocalTimeToUnixTime(DateTime date);

/// "01:15", with hours and days in front when there are any.
std::string ConvertSecondsToStringTime(int seconds, bool isAlwaysShowHour = false, bool isAlwaysShowDay = false);
/// "2 days 1 minute", then the suffix.
std::string ConvertTimeSpanToStringTime(std::chrono::seconds span, std::string_view suffix = {},
                                        bool isAlwaysShowFull = false);

} // namespace MyTime
} // namespace zarnok
