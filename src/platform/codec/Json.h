#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarnok {
using Json = nlohmann::json;
} // namespace zarnok

/// Reading JSON from outside: nothing here throws, whatever the document holds.
namespace zarnok::json {

/// Nothing for a malformed document, or one nested so deeply that copying it could overflow the stack.
std::optional<Json> Parse(std::string_view text);
/// As Parse, and nothing unless the root is an object.
std::optional<Json> ParseObject(std::string_view text);

/// Compact unless `indent` is given. Bytes that are not UTF-8 are replaced.
std::string Write(const Json& value, int indent = -1);
/// The text as it must stand between the quotes of a JSON string.
std::string Escape(std::string_view text);

/// The member, or null when it is missing or `object` is no object.
const Json& Member(const Json& object, std::string_view key);
/// The member if it is an array, else an empty array.
const Json& Array(const Json& object, std::string_view key);

// Servers are loose about types, so a scalar is read as whatever it can stand for: 5 as "5", "5" as 5, "true" or 1 as
// true. Null, arrays, objects and numbers out of range give nothing.
std::optional<std::string> AsString(const Json& value);
std::optional<int> AsInt(const Json& value);
std::optional<std::int64_t> AsInt64(const Json& value);
std::optional<bool> AsBool(const Json& value);

std::optional<std::string> FindString(const Json& object, std::string_view key);
std::optional<int> FindInt(const Json& object, std::string_view key);

std::string GetString(const Json& object, std::string_view key, std::string_view fallback = {});
int GetInt(const Json& object, std::string_view key, int fallback = 0);
std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t fallback = 0);
bool GetBool(const Json& object, std::string_view key, bool fallback = false);

} // namespace zarnok::json
