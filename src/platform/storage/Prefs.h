#pragma once

#include "platform/storage/Outcome.h"

#include <functional>
#include <string>
#include <string_view>

/// The key-value preferences store, "prefs.json" in the data folder. Safe from any thread.
/// A key holds one type at a time; reading it as another gives the fallback, but a number held as a text reads as the
/// number. A value that is none of these types is written back as it stands. Reading a number never allocates.
namespace zarnok::prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// A flag is stored as the int 1 or 0.
bool GetBool(std::string_view key, bool fallback = false);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);

/// For a change that the player confirms: `change` sets keys, and the store is written at once. When that is not done
/// the keys that `change` set hold again what they held, so that what the app shows is what is stored; what others set
/// meanwhile stays. A write that is done but maybe not durable keeps the change, for the file already holds it. The
/// store is locked throughout, so `change` only sets keys: it neither commits nor waits for another thread.
files::Outcome Commit(const std::function<void()>& change);
files::Outcome CommitInt(std::string_view key, int value);
files::Outcome CommitBool(std::string_view key, bool value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the store to disk if it has changed, and says whether it is there. The frame loop does so when the app is
/// paused and when it quits; a setting that the player confirms is written at once, so that a kill cannot take it back.
bool Save();

/// Whether the file could not be understood at this start, so that it was set aside and the settings started over.
bool WasSetAside();
/// Whether the file was there but the disk did not give it at this start. It is kept as it stands and never written
/// this run, for defaults written over it would lose the settings and the saves' checksums; the app runs on defaults.
bool CouldNotRead();

} // namespace zarnok::prefs
