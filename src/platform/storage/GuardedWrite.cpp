#include "platform/storage/GuardedWrite.h"

#include "platform/Log.h"
#include "platform/storage/CrashPoints.h"
#include "platform/storage/DataFolderLock.h"

#include <cerrno>
#include <cstring>

namespace zarnok::files {
namespace {

constexpr std::string_view kRollback = ".rollback";

Path RollbackOf(const Path& path)
{
    return path.string() + std::string(kRollback);
}

/// What the write at `path` leaves is kept: it is whole, and durable, and the file kept aside is still `kept`. Should
/// another process have put that one back over the new file, or replaced it, what stands at the path is not this write.
Status Keep(const Path& path, const std::function<bool(const Path&)>& write, const Identity& kept, bool& stillKept)
{
    const auto keptStill = [&] { return stillKept = IdentityOf(RollbackOf(path)) == kept; };
    const bool written = write(path) && SizeOf(path).value_or(0) > 0;
    if (!keptStill())
        return Error{fmt::format("{} was turned back while it was written", path.string())};
    if (!written)
        return Error{fmt::format("{} could not be written", path.string())};
    // A library need not flush what it writes, so its bytes and its name are made durable here.
    Status flushed = Flush(path);
    if (flushed && !keptStill())
        return Error{fmt::format("{} was turned back while it was flushed", path.string())};
    return flushed;
}

} // namespace

Status WriteGuarded(const Path& path, const std::function<bool(const Path&)>& write, const IsConfirmed& isConfirmed)
{
    // The writer opens the path itself, and may follow a link: none may stand on the way, nor at the path. Should one
    // be planted after this, the flush of what it wrote refuses it, and the write fails.
    if (!IsFolder(path.parent_path()) || (Exists(path) && !IsFile(path)))
        return Error{fmt::format("cannot write {}: a link or something else stands in its way", path.string())};
    const Path rollback = RollbackOf(path);
    const bool stale = IsFile(rollback) && isConfirmed && IsFile(path) && isConfirmed(path);
    if (!IsFile(rollback) || stale)
        if (Status kept = IsFile(path) ? Copy(path, rollback) : Replace(rollback, ""); !kept)
            return kept;
    const auto kept = IdentityOf(rollback);
    if (!kept)
        return Error{fmt::format("cannot keep {} aside: {}", path.string(), std::strerror(errno))};
    bool stillKept = true;
    Status written = Keep(path, write, *kept, stillKept);
    if (written)
        return written;
    // What stands aside now is not this write's to put back.
    if (!stillKept)
        return written;
    if (Status restored = RollBack(path); !restored)
        return restored;
    return written;
}

Status ConfirmWrite(const Path& path, ConfirmedBy by)
{
    const Path rollback = RollbackOf(path);
    if (!IsFile(rollback))
        return Ok;
    if (Status removed = by == ConfirmedBy::RollbackGone ? Delete(rollback) : DeleteUnflushed(rollback); !removed)
        return removed;
    Confirmed(path);
    return Ok;
}

Status RollBack(const Path& path)
{
    // Through a link in place of the folder there is nothing to put back, and nothing may be said to be back.
    if (!IsFolder(path.parent_path()))
        return Error{fmt::format("cannot put back {}: its folder is not there, or is a link", path.string())};
    const Path rollback = RollbackOf(path);
    const auto size = SizeOf(rollback);
    if (!size)
        return Ok;
    if (*size > 0)
        return Move(rollback, path);
    // The mark goes last, so that a kill in between leaves it to be finished.
    if (Status deleted = Delete(path); !deleted)
        return deleted;
    return Delete(rollback);
}

void RecoverGuardedWrites(const Path& folder, const IsConfirmed& isConfirmed)
{
    // A link in place of the folder is not followed, to put back files elsewhere.
    if (!IsFolder(folder)) {
        if (Exists(folder))
            Warn("{} is not a folder; its saves are not recovered", folder.string());
        return;
    }
    // Without the lock, a rollback may be another window's, whose write goes on now.
    if (!OwnsDataFolder()) {
        Warn("the data folder is not locked, so the saves in {} are left as they stand", folder.string());
        return;
    }
    const auto names = List(folder);
    std::vector<Path> rollbacks;
    for (const std::string& name : names ? *names : std::vector<std::string>())
        if (name.ends_with(kRollback) && IsFile(folder / name))
            rollbacks.push_back(folder / name);
    for (const Path& rollback : rollbacks) {
        const std::string name = rollback.filename().string();
        const Path path = folder / name.substr(0, name.size() - kRollback.size());
        const bool confirmed = isConfirmed && IsFile(path) && isConfirmed(path);
        if (Status recovered = confirmed ? Delete(rollback) : RollBack(path); !recovered)
            Warn("{}", recovered.error().message);
    }
}

} // namespace zarnok::files
