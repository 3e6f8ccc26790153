#pragma once

#include "backend/CorvaneSDK.h"
#include "platform/storage/Files.h"

#include <optional>

namespace zarnok {

#ifdef __ANDROID__
inline constexpr auto kDevicePlatform = CorvaneSDK::PlatformOS::Android;
#else
inline constexpr auto kDevicePlatform = CorvaneSDK::PlatformOS::PC;
#endif

/// A save on its way into a cloud cell.
struct CellUpload {
    files::Path localFilePath;
    /// Empty for a new cell.
    std::string cellID;
    /// The file's MD5 in upper-case hex.
    std::string checksum;
    int hoursNumber = 0;
    /// Milliseconds since 1970 UTC.
    std::int64_t dateUpdate = 0;
    std::string language;
    bool cheat = false;
    CorvaneSDK::PlatformOS os = kDevicePlatform;
    /// The bytes that `checksum` was taken of, which are sent; without them the file is read as it is sent.
    std::optional<std::string> bytes;
    /// The checksum that the cell is believed to hold, empty for none: the backend refuses the upload when it holds
    /// another. Without it the upload replaces whatever is there.
    std::optional<std::string> replaces;
    /// A new cell's place among its game's cells, which the backend may check in the same way.
    std::optional<int> place;
};

} // namespace zarnok
