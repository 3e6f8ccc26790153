/*
 * Numbers the file operations of the process in one shared counter, and at the number asked for
 * kills the process or hands back EIO. The free functions and the two C entry points ask
 * `CountingOperations` first, and reach the counter's mutex only when the environment turned
 * something on. A counted operation is traced first, and only then let go on, failed or killed.
 */
#include "platform/storage/CrashPoints.h"

#include "platform/storage/Files.h"
#include "platform/storage/PowerCut.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>

// Present only in a build with coverage, whose counters a kill would otherwise lose.
extern "C" int __llvm_profile_write_file() __attribute__((weak));

namespace zarnok::files {
namespace {

// In the order of `Operation`, which indexes it and is cast back from a position here. `Read` has
// no name, so it must not be passed to `CrashPoint`.
constexpr std::array<std::string_view, 5> kNames = {"create", "write", "flush", "rename", "unlink"};

class Counter {
public:
    static Counter& Instance()
    {
        static Counter counter;
        return counter;
    }

    // A power cut after the last operation takes what is not flushed by then.
    ~Counter()
    {
        const std::scoped_lock lock(_mutex);
        LeavePowerCut();
    }

    bool IsOn() const { return _crashAt || _failAt || _trace >= 0 || _powerCut; }

    int Count(std::string_view operation, std::string_view path)
    {
        // Threads write files too; the count and the trace keep one order.
        const std::scoped_lock lock(_mutex);
        // Counted from 1: with `ZARNOK_CRASH_AT=3` two calls return and the third does not.
        const long number = ++_count;
        const bool last = _crashAt == number;
        const bool failing = _failAt == number;
        Trace(fmt::format("{}{} {} {}\n", last ? "killed before " : failing ? "failed " : "", number, operation, path));
        const auto known = std::ranges::find(kNames, operation);
        // The operation killed at never happens, so the image must not hold it. A name that is not
        // in `kNames` is still counted and traced, but there is no `Operation` to cast it to.
        if (_powerCut && !last && known != kNames.end())
            _powerCut->Before(static_cast<Operation>(known - kNames.begin()), path);
        if (!last)
            return failing ? EIO : 0;
        LeavePowerCut();
        if (__llvm_profile_write_file != nullptr)
            __llvm_profile_write_file();
        // SIGKILL runs no destructors or exit handlers, so the image and the coverage counters
        // have to be written before it.
        std::raise(SIGKILL);
        std::abort();
    }

    bool Failed()
    {
        const std::scoped_lock lock(_mutex);
        // Stays true once reached: with `ZARNOK_CRASH_FAIL_AT=3` it is false after two operations
        // and true from the third on.
        return _failAt && _count >= *_failAt;
    }

    void Flushed(std::string_view path)
    {
        const std::scoped_lock lock(_mutex);
        Trace(fmt::format("flushed {}\n", path));
        if (_powerCut)
            _powerCut->Flushed(path);
    }

    void Note(std::string_view what, std::string_view path)
    {
        const std::scoped_lock lock(_mutex);
        Trace(fmt::format("{} {}\n", what, path));
    }

private:
    // Called with `_mutex` held, by the kill or by the destructor.
    void LeavePowerCut()
    {
        if (_powerCut && !_powerCut->Leave(_image))
            Trace(fmt::format("no power-cut image in {}\n", _image.native()));
    }

    void Trace(std::string_view line) const
    {
        if (_trace < 0)
            return;
        // Goes straight to the descriptor with no buffer in the process, so the kill that may
        // follow does not lose the line.
        [[maybe_unused]] const ssize_t written = write(_trace, line.data(), line.size());
    }

    Counter()
    {
        if (const char* at = std::getenv("ZARNOK_CRASH_AT"); at && *at)
            _crashAt = std::strtol(at, nullptr, 10);
        if (const char* at = std::getenv("ZARNOK_CRASH_FAIL_AT"); at && *at)
            _failAt = std::strtol(at, nullptr, 10);
        if (const char* trace = std::getenv("ZARNOK_CRASH_TRACE"); trace && *trace)
            _trace = open(trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        const char* image = std::getenv("ZARNOK_CRASH_POWER_CUT");
        const char* folder = std::getenv("ZARNOK_DATA_DIR");
        // Both are needed: where to write the image, and which folder it is of. The folder is made
        // absolute here, so a later change of working directory does not matter.
        if (image && *image && folder && *folder) {
            _image = image;
            _powerCut.emplace(std::filesystem::absolute(folder));
        }
    }

    std::optional<long> _crashAt;
    std::optional<long> _failAt;
    std::optional<PowerCut> _powerCut;
    std::filesystem::path _image;
    int _trace = -1;
    long _count = 0;
    std::mutex _mutex;
};

} // namespace

bool CountingOperations()
{
    // Fixed at the first call: later changes to the environment have no effect.
    static const bool on = Counter::Instance().IsOn();
    return on;
}

int CrashPoint(Operation operation, const std::filesystem::path& path)
{
    if (CountingOperations())
        return Counter::Instance().Count(kNames[static_cast<int>(operation)], path.native());
    return 0;
}

bool FailedAsAsked()
{
    return CountingOperations() && Counter::Instance().Failed();
}

void Flushed(const std::filesystem::path& path)
{
    if (CountingOperations())
        Counter::Instance().Flushed(path.native());
}

void Confirmed(const std::filesystem::path& path)
{
    if (CountingOperations())
        Counter::Instance().Note("confirmed", path.native());
}

void NotDurable(const std::filesystem::path& path)
{
    if (CountingOperations())
        Counter::Instance().Note("not-durable", path.native());
}

} // namespace zarnok::files

// The library reaches the data folder through the locked folder's descriptor; the trace and the power cut know it by
// its name.
extern "C" int zarnok_crash_point(const char* operation, const char* path)
{
    if (zarnok::files::CountingOperations())
        return zarnok::files::Counter::Instance().Count(operation, zarnok::files::ByName(path).native());
    return 0;
}

extern "C" void zarnok_flushed(const char* path)
{
    if (zarnok::files::CountingOperations())
        zarnok::files::Counter::Instance().Flushed(zarnok::files::ByName(path).native());
}
