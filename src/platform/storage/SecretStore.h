#pragma once

#include "platform/storage/Outcome.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// Tokens, kept encrypted beside the preferences in files that only their owner can read. Every change is written at
/// once. Safe from any thread. The key file takes the place of a phone's key store: one that is there is never
/// replaced, and while it or the tokens cannot be read, nothing is written.
namespace zarnok::secrets {

/// The empty text when there is none.
std::string Get(std::string_view key);
bool Has(std::string_view key);
// Each change is kept only if it is written: when that is not done, the store holds again what it held. A write that is
// done but maybe not durable keeps the change, for the file already holds it.
files::Outcome Set(std::string_view key, std::string_view value);
/// All of them, or none.
files::Outcome Set(std::initializer_list<std::pair<std::string_view, std::string_view>> values);
files::Outcome Delete(std::string_view key);
files::Outcome DeleteAll();

/// Why the latest change was not written, as errno: 0 when it was, EIO when no system error says why.
int WriteError();

/// Whether the tokens or their key were there but the disk did not give them at this start, so that nothing is written.
bool CouldNotRead();

} // namespace zarnok::secrets
