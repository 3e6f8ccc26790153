#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. None throws, and none depends on the user's locale.
namespace zarnok::strings {

/// Keeps empty parts, so the empty text gives one part.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// One pass from left to right: what was put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Makes a text safe as one value in a URL's path, query or form body.
std::string PercentEncode(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the value, apart from blanks around it.
std::optional<int> ParseInt(std::string_view text, int base = 10);
std::optional<std::int64_t> ParseInt64(std::string_view text, int base = 10);
/// Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Fills "{0}", "{1}" and so on. Any other brace stays as it is, since patterns come from translated tables.
std::string FormatList(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values)
{
    return FormatList(pattern, std::array<std::string, sizeof...(Values)>{fmt::format("{}", values)...});
}

} // namespace zarnok::strings
