/*
 * Wraps nlohmann's JSON library so that malformed or oddly typed input yields an empty optional or
 * a fallback instead of an exception. `Parse` makes the document, `Member` looks up a key, the
 * `As` functions convert the value found, and the `Find` and `Get` functions chain these steps. A
 * missing member becomes null, which no conversion accepts, so absent and unusable values end up
 * alike.
 */
#include "platform/codec/Json.h"

#include "platform/codec/Strings.h"

#include <cmath>
#include <utility>

namespace zarnok::json {

std::optional<Json> Parse(std::string_view text)
{
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        // The flag sticks: after the first value that is too deep, the callback turns down
        // everything that follows.
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    // Without exceptions, a syntax error shows up as a discarded value.
    Json value = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::optional<Json> ParseObject(std::string_view text)
{
    std::optional<Json> value = Parse(text);
    if (value && !value->is_object())
        value.reset();
    return value;
}

std::string Write(const Json& value, int indent)
{
    // The library's default handler throws on bytes that are not UTF-8.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string Escape(std::string_view text)
{
    const std::string quoted = Write(text);
    // Cuts off the outer quotes only: a"b is written as "a\"b" and returned as a\"b.
    return quoted.substr(1, quoted.size() - 2);
}

const Json& Member(const Json& object, std::string_view key)
{
    // Static, because a reference is returned. A member that is found lives inside `object`, so
    // the result must not outlive it.
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

const Json& Array(const Json& object, std::string_view key)
{
    static const Json empty = Json::array();
    const Json& member = Member(object, key);
    return member.is_array() ? member : empty;
}

std::optional<std::string> AsString(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number() || value.is_boolean())
        return value.dump();
    return std::nullopt;
}

std::optional<int> AsInt(const Json& value)
{
    const std::optional<std::int64_t> number = AsInt64(value);
    // Converted at full width first, so 3000000000 gives nothing instead of a wrapped number.
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::int64_t> AsInt64(const Json& value)
{
    if (value.is_string())
        return strings::ParseInt64(value.get_ref<const std::string&>());
    // Compared as a double before the conversion, since casting something like 1e300 to an integer
    // is undefined. Fractions are cut off: 3.7 gives 3.
    if (!value.is_number() || std::abs(value.get<double>()) >= 0x1p63)
        return std::nullopt;
    return value.get<std::int64_t>();
}

std::optional<bool> AsBool(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    // Numbers and numeric strings come first, so "0" is false and "2" is true; "true" fails here
    // and is tried as a word below.
    if (const std::optional<std::int64_t> number = AsInt64(value))
        return *number != 0;
    if (value.is_string())
        return strings::ParseBool(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> FindString(const Json& object, std::string_view key)
{
    return AsString(Member(object, key));
}

std::optional<int> FindInt(const Json& object, std::string_view key)
{
    return AsInt(Member(object, key));
}

std::string GetString(const Json& object, std::string_view key, std::string_view fallback)
{
    return FindString(object, key).value_or(std::string(fallback));
}

int GetInt(const Json& object, std::string_view key, int fallback)
{
    return FindInt(object, key).value_or(fallback);
}

std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t fallback)
{
    return AsInt64(Member(object, key)).value_or(fallback);
}

bool GetBool(const Json& object, std::string_view key, bool fallback)
{
    return AsBool(Member(object, key)).value_or(fallback);
}

} // namespace zarnok::json
