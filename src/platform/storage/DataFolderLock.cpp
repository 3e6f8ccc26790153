#include "platform/storage/DataFolderLock.h"

#include "platform/device/Environment.h"
#include "platform/storage/CrashPoints.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zarnok::files {

Result<bool> LockDataFolder()
{
    // Held, and left open, for the life of the process: the system lets go when it ends, however it ends.
    static int held = -1;
    if (held >= 0)
        return true;
    const Path folder = Environment::Current().dataFolder;
    if (Status created = CreateFolder(folder); !created)
        return created.error();
    const Path lock = folder / "lock";
    if (!IsFile(lock))
        CrashPoint(Operation::Create, lock);
    // A link planted in its place is not followed out of the folder, but replaced.
    const auto openLock = [&] { return open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600); };
    int descriptor = openLock();
    if (descriptor < 0 && errno == ELOOP && Delete(lock))
        descriptor = openLock();
    if (descriptor < 0)
        return Error{fmt::format("cannot open {}: {}", lock.string(), std::strerror(errno))};
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(descriptor);
        if (reason == EWOULDBLOCK)
            return false;
        return Error{fmt::format("cannot lock {}: {}", lock.string(), std::strerror(reason))};
    }
    held = descriptor;
    return true;
}

} // namespace zarnok::files
