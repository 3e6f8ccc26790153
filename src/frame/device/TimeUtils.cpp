/*
 * Formats a date in UTC by replacing each token in the pattern in turn.
 */
#include "frame/device/TimeUtils.h"

#include "platform/codec/Strings.h"

#include <ctime>

namespace zarnok::TimeUtils {

std::string ParseFormat(DateTime date, std::string_view format)
{
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count();
    std::tm time{};
    gmtime_r(&seconds, &time);
    const int year = time.tm_year + 1900;
    // "yyyy" must come before "yy", which would otherwise match twice inside it and turn 2024 into
    // "2424".
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", year},       {"yy", year % 100},  {"MM", time.tm_mon + 1}, {"dd", time.tm_mday},
        {"HH", time.tm_hour}, {"mm", time.tm_min}, {"ss", time.tm_sec}};
    std::string text(format);
    // The token's length is the minimum width, so month 3 becomes "03".
    for (const auto& [token, value] : fields)
        text = strings::ReplaceAll(text, token, fmt::format("{:0{}}", value, token.size()));
    return text;
}

} // namespace zarnok::TimeUtils
