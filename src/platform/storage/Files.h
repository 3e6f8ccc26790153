#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The file system, without exceptions. Safe from any thread. What writes a file also makes its folder.
///
/// A path beneath the data folder is resolved from the folder itself, and no link is followed on the way or at its end:
/// a link there is refused, whatever it points to, so that nothing written, renamed or removed leaves the folder.
/// Renames and removals act on the folders they opened, so that a folder swapped between a check and its use cannot
/// redirect them. Other paths, such as the resources, are taken as given.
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
/// The length of a regular file; nothing for anything else.
std::optional<std::int64_t> SizeOf(const Path& path);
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

/// Makes what another writer, such as a library, left in the file or folder outlast a power cut: its bytes and its
/// name. Anything else, such as a FIFO, is refused without waiting on it.
Status Flush(const Path& path);

/// Deletes what Replace leaves when a process ends in the middle, anywhere under `folder`, but for the drafts that this
/// process is writing now. Only for a folder that this process owns (LockDataFolder): the process number in a draft's
/// name may since have been given to another process, or to this one.
void RemoveDrafts(const Path& folder);

/// Renames a file that cannot be understood to "NAME.damaged", so that the next write does not destroy it.
void SetAside(const Path& path);

} // namespace zarnok::files
