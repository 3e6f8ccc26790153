#pragma once

#include "platform/codec/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Hosts, web addresses and keys: the members of the JSON file that ZARNOK_SETTINGS names. Each caller knows its own
/// keys and their defaults. Safe from any thread.
namespace zarnok::settings {

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
std::vector<std::string> GetStrings(std::string_view key, std::vector<std::string> fallback = {});

/// Lays these members over the ones in force, as when a server's address is known only after the start.
void Merge(const Json& members);

/// Nothing unless the file holds a JSON object.
std::optional<Json> ReadFile(const std::filesystem::path& file);

} // namespace zarnok::settings
