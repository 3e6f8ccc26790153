/*
 * Text helpers built on utf8cpp, curl and `std::from_chars`. Changes of case share one routine
 * that works on whole code points, and the number parsers share one template that trims, drops a
 * plus sign and demands that the entire text is used. Failed parsing gives an empty optional.
 */
#include "platform/codec/Strings.h"

#include <curl/curl.h>
#include <utf8cpp/utf8.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <memory>

namespace zarnok::strings {
namespace {

std::string MapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t))
{
    // The process's own locale may know ASCII only.
    static const locale_t unicode = [] {
        locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // If "C.UTF-8" is not installed, the plain "C" locale still maps the ASCII letters.
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string valid;
    // The unchecked functions below trust their input and could run past the end on a truncated
    // sequence, so broken bytes are replaced first.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::string result;
    for (auto next = valid.begin(); next != valid.end();)
        utf8::unchecked::append(map(utf8::unchecked::next(next), unicode), std::back_inserter(result));
    return result;
}

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base)
{
    text = Trim(text);
    // `from_chars` accepts a minus but no plus. "+5" therefore loses its sign, while "+-5" keeps
    // it and fails, as it would otherwise pass for -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = std::to_address(text.end());
    const auto [stop, error] = std::from_chars(std::to_address(text.begin()), end, value, base...);
    // A number out of range sets `error`; trailing text, as in "12px", leaves `stop` short of the
    // end.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // "a,,b" gives "a", "" and "b"; the piece after the last separator is added below the loop.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // The result points into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Replacing "aa" by
    // "b" in "aaa" gives "ba".
    for (std::size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string PercentEncode(std::string_view text)
{
    // curl takes a length of 0 as a request to measure the text itself, which a view without a
    // terminator does not allow, so empty text never reaches it.
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        text.empty() ? nullptr : curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

std::string ToUpper(std::string_view text)
{
    return MapLetters(text, towupper_l);
}

std::string ToLower(std::string_view text)
{
    return MapLetters(text, towlower_l);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text, int base)
{
    return ParseNumber<int>(text, base);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, int base)
{
    return ParseNumber<std::int64_t>(text, base);
}

std::optional<double> ParseDouble(std::string_view text)
{
    const std::optional<double> value = ParseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

std::string FormatList(std::string_view pattern, std::span<const std::string> values)
{
    std::string result;
    while (!pattern.empty()) {
        // The size is tested first, as it guards the reads that follow. An index has one digit and
        // must have a value: with two values, "{1}-{0}" is filled, but "{2}" and "{10}" are copied
        // character by character.
        const bool isPlaceholder = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && pattern[1] >= '0' &&
                                   pattern[1] <= '9' && pattern[1] - '0' < std::ssize(values);
        if (isPlaceholder)
            result += values[pattern[1] - '0'];
        else
            result += pattern[0];
        pattern.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return result;
}

} // namespace zarnok::strings
