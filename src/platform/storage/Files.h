#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The file system, without exceptions. Safe from any thread. What writes a file also makes its folder.
namespace zarnok::files {

using Path = std::filesystem::path;

enum class Access { Default, OwnerOnly };

/// The app's persistent data folder, created on first use.
const Path& DataFolder();

/// `folder / relative`, or nothing when that would lie outside `folder`.
std::optional<Path> Inside(const Path& folder, std::string_view relative);

/// Anything at all, a dangling symlink too.
bool Exists(const Path& path);
bool IsFile(const Path& path);
bool IsFolder(const Path& path);
/// Refuses anything but a regular file, without waiting on a FIFO or a device.
Result<std::string> Read(const Path& path);

/// Adds the bytes to the end of a regular file, creating it. A symlink in its place is refused, not followed.
Status Append(const Path& path, std::string_view bytes);

// What these report done outlasts a power cut as well as a kill: each flushes the folder whose entries it changed.

/// Gives the file these bytes. However the process ends, the old file or the new one is left, never a part.
Status Replace(const Path& path, std::string_view bytes, Access access = Access::Default);

/// Both overwrite `to`, as safely as Replace.
Status Copy(const Path& from, const Path& to);
Status Move(const Path& from, const Path& to);

/// Deletes a file, or a folder with all it holds. It is no failure when there is none.
Status Delete(const Path& path);
/// Deletes a file without flushing its folder, for a removal that a power cut may undo. No failure when there is none.
Status DeleteUnflushed(const Path& path);
Status CreateFolder(const Path& path);

/// Makes what another writer, such as a library, left in the file outlast a power cut: its bytes and its name.
Status Flush(const Path& path);

/// Deletes what Replace leaves when a process ends in the middle, anywhere under `folder`. A draft of a process that is
/// still running may yet be finished, and stays.
void RemoveDrafts(const Path& folder);

/// Renames a file that cannot be understood to "NAME.damaged", so that the next write does not destroy it.
void SetAside(const Path& path);

} // namespace zarnok::files
