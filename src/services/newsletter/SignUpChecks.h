#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// What the sign-up forms accept. Dates are typed as day/month/year.
namespace zarnok::newsletter {

inline constexpr int RESTRICT_SUBSCRIBE_AGE = 13;

/// An "@" after the first character, and a "." after that: all that the older form asks for.
bool LooksLikeEmail(std::string_view text);
bool RegexEmailValid(std::string_view text);
bool IsValidEmail(std::string_view text);

/// By the device's own calendar.
std::chrono::year_month_day Today();

struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
};
/// The first three numbers, whether or not they make a date.
std::optional<DateParts> ParseDate(std::string_view text);
/// A day that exists and is not in the future.
bool ISValidDoB(std::string_view text, std::chrono::year_month_day today = Today());
/// Too young to sign up, or no date at all.
bool IsRestrictSignUp(std::string_view text, std::chrono::year_month_day today = Today());
/// "5/1/2001" as "2001-01-05T00:00:00.0000000"; nothing when the text holds more than that form.
std::optional<std::string> ToIsoDate(std::string_view text);

} // namespace zarnok::newsletter
