#pragma once

#include <string>
#include <string_view>

/// Tokens, kept encrypted beside the preferences in files that only their owner can read. Every change is written at
/// once. Safe from any thread. The key file takes the place of a phone's key store.
namespace zarnok::secrets {

/// The empty text when there is none.
std::string Get(std::string_view key);
bool Has(std::string_view key);
void Set(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

} // namespace zarnok::secrets
