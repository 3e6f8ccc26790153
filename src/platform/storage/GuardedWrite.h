#pragma once

#include "platform/storage/Files.h"

#include <functional>

/// Lets another writer, such as an emulator library, put a new file at a path itself, in place or not, flushed or not,
/// without a kill or a power cut losing the file that was there.
///
/// Before the write, the old file is kept whole beside it as "NAME.rollback", or an empty one when there was none. The
/// rollback comes back at once when the write fails or leaves nothing, and at the next start unless the write was
/// confirmed.
namespace zarnok::files {

/// Says whether the file at a path is one that its owner has recorded as its own, such as a save that its details
/// describe. A rollback beside such a file is left over from a confirm that was cut off.
using IsConfirmed = std::function<bool(const Path&)>;

/// Has `write` put a new file at `path`, and makes it durable. A rollback already there is kept, for it holds the last
/// file that was confirmed, unless `isConfirmed` says that the file now at `path` is that one.
Status WriteGuarded(const Path& path, const std::function<bool(const Path&)>& write,
                    const IsConfirmed& isConfirmed = {});
/// How the next start tells that a write was confirmed.
enum class ConfirmedBy {
    /// The rollback is gone, so its removal is flushed.
    RollbackGone,
    /// A record of the new file, which the caller has made durable and which its `IsConfirmed` reads. A rollback that a
    /// power cut brings back is then only removed, so its removal need not wait for the disk.
    Record,
};

/// The new file at `path` stays. Once this is done, a power cut cannot bring the old one back.
Status ConfirmWrite(const Path& path, ConfirmedBy by = ConfirmedBy::RollbackGone);
/// Puts back the file that a guarded write replaced, if the write was never confirmed.
Status RollBack(const Path& path);
/// At start, before anything reads the files of `folder`: each guarded write that was cut off is confirmed when
/// `isConfirmed` says so, and rolled back otherwise.
void RecoverGuardedWrites(const Path& folder, const IsConfirmed& isConfirmed);

} // namespace zarnok::files
