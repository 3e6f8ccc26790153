#pragma once

#include "platform/storage/DataFolderLock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the player is told about the data folder when it cannot serve the app as it should. Every such start is told
/// in the window, for a player who started the app from an icon sees no log.
namespace zarnok::datafolder {

struct Notice {
    std::string title;
    std::string text;
    /// One line for the standard error stream, in English.
    std::string line;
};

/// The table lookup to word the notices with.
using Lookup = std::string (*)(std::string_view key);

/// Why the app cannot start on the folder, when it cannot.
std::optional<Notice> WhyNotStarting(const files::FolderLock& lock, Lookup lookup);

/// What the player must know to play on the folder: that it is not guarded, that nothing can be written there.
std::vector<Notice> Limits(const files::FolderLock& lock, Lookup lookup);

/// That nothing can be written in the folder, for `error` (errno), which is not 0.
Notice NothingKept(int error, Lookup lookup);

/// Why the folder fails, for `error` (errno), in the player's words: "access is denied", "its disk is full"...
std::string Reason(int error, Lookup lookup);

} // namespace zarnok::datafolder
