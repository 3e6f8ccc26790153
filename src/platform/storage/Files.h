#pragma once

#include "platform/Result.h"
#include "platform/storage/Outcome.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The file system, without exceptions. Safe from any thread. What writes a file also makes its folder.
///
/// A path beneath the data folder is resolved from the folder itself, as the lock holds it once it is taken
/// (DataFolderLock.h), so that a folder renamed or replaced at its name since is still the one written. No link is
/// followed on the way or at its end: a link there is refused, whatever it points to, so that nothing written, renamed
/// or removed leaves the folder.
/// Renames and removals act on the folders they opened, so that a folder swapped between a check and its use cannot
/// redirect them. Other paths, such as the resources, are taken as given.
namespace zarnok::files {

using Path = std::filesystem::path;

enum class Access { Default, OwnerOnly };

/// The outcome of a write, with the reason when it is not durable. Its truth, like the Status it converts to, is that
/// the write is durable: code that builds on the file being on disk stays safe. `Done()` says whether it stands.
class [[nodiscard]] Written {
public:
    Written(std::monostate ok) : Written(Status(ok)) {}
    Written(Status status) : _status(std::move(status)), _outcome(_status ? Outcome::Durable : Outcome::NotDone) {}
    Written(Error error) : Written(Status(std::move(error))) {}
    static Written NotDurable(Error why) { return {Outcome::MaybeNotDurable, std::move(why)}; }

    Outcome outcome() const { return _outcome; }
    bool Done() const { return _outcome != Outcome::NotDone; }
    /// For a caller to whom a file that stands is enough, such as a cache: Ok unless the write was not done.
    Status Stands() const { return Done() ? Status(Ok) : _status; }
    explicit operator bool() const { return _outcome == Outcome::Durable; }
    operator Status() const { return _status; }
    const Error& error() const { return _status.error(); }

private:
    Written(Outcome outcome, Error why) : _status(std::move(why)), _outcome(outcome) {}

    Status _status;
    Outcome _outcome;
};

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
/// What reading a file found, so that a reader can tell a file that is bad from one that the disk failed to give.
struct Contents {
    enum class Found {
        Bytes,
        Missing,
        /// Something other than a regular file is in its place, which no reader can use.
        NotAFile,
        /// The file is there but could not be read, even when tried again: a failing disk, or too many open files.
        Unreadable,
    };
    Found found;
    std::string bytes;
    /// Why there are no bytes.
    std::string reason;
};
/// Refuses anything but a regular file, without waiting on a FIFO or a device. A read error is tried again.
Contents ReadContents(const Path& path);
/// The same, for a reader to whom any failure is one.
Result<std::string> Read(const Path& path);

/// Adds the bytes to the end of a regular file, creating it. A symlink in its place is refused, not followed.
Status Append(const Path& path, std::string_view bytes);

// What these report durable outlasts a power cut as well as a kill: each flushes the folder whose entries it changed.

/// Gives the file these bytes. However the process ends, the old file or the new one is left, never a part.
Written Replace(const Path& path, std::string_view bytes, Access access = Access::Default);

/// Both overwrite `to`, as safely as Replace.
Written Copy(const Path& from, const Path& to);
Written Move(const Path& from, const Path& to);

/// Deletes a file, or a folder with all it holds. It is no failure when there is none.
Status Delete(const Path& path);
/// Deletes a file without flushing its folder, for a removal that a power cut may undo. No failure when there is none.
Status DeleteUnflushed(const Path& path);
Status CreateFolder(const Path& path);

/// Makes what another writer, such as a library, left in the file or folder outlast a power cut: its bytes and its
/// name. Anything else, such as a FIFO, is refused without waiting on it.
Status Flush(const Path& path);

/// Deletes what Replace leaves when a process ends in the middle, anywhere under `folder`, but for the drafts that this
/// process is writing now. Only once this process holds the data folder's lock (`OwnsDataFolder`): the process number
/// in a draft's name may since have been given to another process, or to this one, and without the lock another
/// window may be writing it. Without the lock it removes nothing.
void RemoveDrafts(const Path& folder);

/// The names in a folder, sorted, listed from the folder that the lock holds as every other path is.
Result<std::vector<std::string>> List(const Path& folder);

/// What tells one file from another that took its name, or its place: a file renamed over it, or one made anew there.
struct Identity {
    dev_t device;
    ino_t inode;
    long long changed;
    bool operator==(const Identity&) const = default;
};
/// Of whatever stands at the path, not following a link at its end.
std::optional<Identity> IdentityOf(const Path& path);

/// The path to give to code that opens it by name itself, such as the emulator library. Beneath the data folder it
/// leads through the folder that the lock holds ("/proc/self/fd/N/..."), so that a data folder renamed, removed or
/// swapped for a link since cannot send the write elsewhere. Elsewhere, before the lock, or without /proc, the path.
Path ThroughLockedFolder(const Path& path);
/// The data folder's own name for what ThroughLockedFolder gave, for what is noted of it; other paths as they are.
Path ByName(const Path& handed);

/// Renames a file that cannot be understood to "NAME.damaged", so that the next write does not destroy it.
void SetAside(const Path& path);

} // namespace zarnok::files
