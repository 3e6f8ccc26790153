/*
 * Turns save times from text into milliseconds since 1970 and back into text. Reading takes the
 * text as UTC while writing uses the device's time zone, so a written date reads back as the same
 * moment only where local time is UTC.
 */
#include "saves/SaveDate.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace zarnok {

std::optional<std::int64_t> ParseSaveDate(std::string_view text)
{
    using namespace std::chrono;

    constexpr std::string_view kShape = "00/00/0000 00:00:00";
    const auto fits = [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
    if (!std::ranges::equal(text, kShape, fits))
        return std::nullopt;

    const auto pair = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    // "2024" is read as 20 * 100 + 24. The shape check lets 31/02 through, and ok() refuses it.
    const year_month_day date = year(pair(6) * 100 + pair(8)) / pair(3) / pair(0);
    if (!date.ok() || pair(11) > 23 || pair(14) > 59 || pair(17) > 59)
        return std::nullopt;
    const auto time = sys_days(date) + hours(pair(11)) + minutes(pair(14)) + seconds(pair(17));
    return milliseconds(time.time_since_epoch()).count();
}

std::string FormatLocalSaveDate(std::int64_t unixTime)
{
    const std::time_t seconds = unixTime / 1000;
    std::tm local{};
    return localtime_r(&seconds, &local) ? fmt::format("{:%d/%m/%Y %H:%M:%S}", local) : std::string();
}

} // namespace zarnok
