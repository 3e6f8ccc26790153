#pragma once

#include "platform/storage/Files.h"

#include <cstdint>
#include <vector>

/// File queries that the live save store and the legacy one share. saves/legacy/SavePaths.h adds the legacy layout.
namespace zarnok::SaveGameUtils {

// Each gives nothing for a missing file. Dates are milliseconds since 1970 UTC.
std::optional<std::int64_t> GetFileSize(const files::Path& path);
std::optional<std::int64_t> GetFileModifyDate(const files::Path& path);
/// The last write stands in on a file system that keeps no creation time.
std::optional<std::int64_t> GetFileCreateDate(const files::Path& path);

bool IsFileExist(const files::Path& path);
/// Whether there was a file and it is gone now.
bool DeleteFile(const files::Path& path);
/// The files directly in `folder`, sorted.
Result<std::vector<files::Path>> ListFiles(const files::Path& folder);

} // namespace zarnok::SaveGameUtils
