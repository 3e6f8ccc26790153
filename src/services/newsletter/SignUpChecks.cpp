/*
 * Checks what a reader types into the sign-up forms: a mail address, and a birth date written as
 * day, month and year. The full address check joins a loose test with a pattern. ParseDate splits
 * a date for the tests of calendar, age and form, each of which judges its own part only, so a
 * caller needs all three.
 */
#include "services/newsletter/SignUpChecks.h"

#include "frame/utility/MyTime.h"
#include "platform/codec/Strings.h"

#include <re2/re2.h>

namespace zarnok::newsletter {
namespace {

namespace chrono = std::chrono;

bool Matches(std::string_view text, const RE2& pattern)
{
    return RE2::FullMatch({text.data(), text.size()}, pattern);
}

/// Compares like dates, also when one of the two does not exist, such as a 13th birthday on 29 February.
std::tuple<int, int, int> Ordered(chrono::year_month_day date)
{
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

} // namespace

bool LooksLikeEmail(std::string_view text)
{
    const std::size_t at = text.find('@');
    return at != std::string_view::npos && at > 0 && text.find('.', at) != std::string_view::npos;
}

// The pattern is built on the first call and then kept. Doubled braces are fmt's way to write
// single ones, so {{2,}} reaches RE2 as {2,}.
bool RegexEmailValid(std::string_view text)
{
    // A word's letters may be of any script. The host is a name or four numbers.
    static const RE2 MatchEmailPattern(fmt::format(
        R"((({word}+\.)+{word}+|[a-zA-Z]|{word}{{2,}})@({octet}(\.{octet}){{3}}|([a-zA-Z]+{word}+\.)+[a-zA-Z]{{2,4}}))",
        fmt::arg("word", R"([\pL\p{Mn}\p{Nd}_-])"), fmt::arg("octet", "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])")));
    return Matches(text, MatchEmailPattern);
}

bool IsValidEmail(std::string_view text)
{
    return LooksLikeEmail(text) && RegexEmailValid(text);
}

chrono::year_month_day Today()
{
    return chrono::floor<chrono::days>(MyTime::ToLocalTime(MyTime::Now()));
}

std::optional<DateParts> ParseDate(std::string_view text)
{
    std::vector<std::string> parts = strings::Split(text, '/');
    // Makes the three reads below stay in range: "5/6" gets an empty year. A fourth part is cut
    // off here, and only the pattern in ToIsoDate turns such text down.
    parts.resize(3);
    const std::optional<int> day = strings::ParseInt(parts[0]);
    const std::optional<int> month = strings::ParseInt(parts[1]);
    const std::optional<int> year = strings::ParseInt(parts[2]);
    if (!day || !month || !year)
        return std::nullopt;
    return DateParts{*day, *month, *year};
}

bool ISValidDoB(std::string_view text, chrono::year_month_day today)
{
    const std::optional<DateParts> date = ParseDate(text);
    // The ranges come first because chrono's month and day hold small numbers only. Day 31 passes
    // here for every month, and ok() below then rejects 31/4.
    if (!date || date->year < 1000 || date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31)
        return false;
    return std::tie(date->year, date->month, date->day) <= Ordered(today) &&
           (chrono::year(date->year) / date->month / date->day).ok();
}

bool IsRestrictSignUp(std::string_view text, chrono::year_month_day today)
{
    const std::optional<DateParts> date = ParseDate(text);
    // Text that is no date counts as restricted. With an age limit of 13 and today 10 May 2024, a
    // birth on 10 May 2011 is allowed and one on 11 May 2011 is not.
    return !date ||
           std::tie(date->year, date->month, date->day) > Ordered(today - chrono::years(RESTRICT_SUBSCRIBE_AGE));
}

std::optional<std::string> ToIsoDate(std::string_view text)
{
    static const RE2 form(R"(\d{1,2}/\d{1,2}/\d{4})");
    const std::optional<DateParts> date = ParseDate(text);
    if (!date || !Matches(text, form))
        return std::nullopt;
    // 5/6/1990 becomes 1990-06-05T00:00:00.0000000.
    return fmt::format("{:04}-{:02}-{:02}T00:00:00.0000000", date->year, date->month, date->day);
}

} // namespace zarnok::newsletter
