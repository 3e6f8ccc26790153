#include "platform/storage/DataFolderLock.h"

#include "platform/device/Environment.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>

namespace zarnok::files {
namespace {

std::atomic<int> held = -1;

int WriteError(int folder)
{
    return faccessat(folder, ".", W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

FolderLock Take()
{
    const Path folder = Environment::Current().dataFolder;
    if (Status created = CreateFolder(folder); !created) {
        // EEXIST: what stands at that name is no folder.
        const int reason = errno == EEXIST ? ENOTDIR : errno;
        return {.outcome = FolderLock::Outcome::Unusable, .error = reason != 0 ? reason : EIO};
    }
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {.outcome = FolderLock::Outcome::Unusable, .error = errno};

    FolderLock found{.outcome = FolderLock::Outcome::Held};
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        // A lock on a file would need a name in the folder again, which anyone can replace; see docs/saves.md.
        if (reason != ENOLCK && reason != EOPNOTSUPP) {
            close(descriptor);
            return {.outcome = reason == EWOULDBLOCK ? FolderLock::Outcome::InUse : FolderLock::Outcome::Unusable,
                    .error = reason == EWOULDBLOCK ? 0 : reason};
        }
        found = {.outcome = FolderLock::Outcome::Unguarded, .error = reason};
    }
    // A disk that the system remounted read-only after errors still holds the saves, which may be played.
    found.writeError = WriteError(descriptor);
    // Left open: the system lets go of the lock when the process ends, however it ends.
    held = descriptor;
    return found;
}

} // namespace

FolderLock LockDataFolder()
{
    static std::mutex mutex;
    static std::optional<FolderLock> taken;
    const std::scoped_lock lock(mutex);
    if (taken)
        return *taken;
    const FolderLock found = Take();
    if (found.MayBeUsed())
        taken = found;
    return found;
}

int DataFolderDescriptor()
{
    return held;
}

int DataFolderWriteError()
{
    if (const int injected = InjectedError(Operation::Create))
        return injected;
    const int folder = held;
    return folder < 0 ? 0 : WriteError(folder);
}

bool OwnsDataFolder()
{
    return LockDataFolder().outcome == FolderLock::Outcome::Held;
}

} // namespace zarnok::files
