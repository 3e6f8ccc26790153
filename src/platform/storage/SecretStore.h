#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// Tokens, kept encrypted beside the preferences in files that only their owner can read. Every change is written at
/// once. Safe from any thread. The key file takes the place of a phone's key store.
namespace zarnok::secrets {

/// The empty text when there is none.
std::string Get(std::string_view key);
bool Has(std::string_view key);
// Each change is kept only if it is written: when that fails, the store holds again what it held, and they say false.
bool Set(std::string_view key, std::string_view value);
/// All of them, or none.
bool Set(std::initializer_list<std::pair<std::string_view, std::string_view>> values);
bool Delete(std::string_view key);
bool DeleteAll();

} // namespace zarnok::secrets
