#include "platform/storage/Files.h"

#include "platform/Log.h"
#include "platform/device/Environment.h"
#include "platform/scene/MainThread.h"
#include "platform/storage/CrashPoints.h"
#include "platform/storage/Faults.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <thread>

namespace zarnok::files {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const Path& path, int flags, mode_t mode = 0) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~OpenFile() { Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    bool Close() { return _descriptor < 0 || close(std::exchange(_descriptor, -1)) == 0; }

private:
    int _descriptor;
};

Error Failure(std::string_view verb, const Path& path, std::error_code code = {errno, std::generic_category()})
{
    return {fmt::format("cannot {} {}: {}", verb, path.string(), code.message())};
}

constexpr std::string_view kDraftEnd = ".tmp";

Path DraftOf(const Path& path)
{
    // Two threads or processes that replace the same file must not share a draft.
    static std::atomic<unsigned> drafts;
    return fmt::format("{}.{}-{}{}", path.string(), getpid(), drafts++, kDraftEnd);
}

/// The process that wrote a draft "NAME.PID-N.tmp"; nothing for any other name.
std::optional<pid_t> WriterOf(std::string_view name)
{
    if (!name.ends_with(kDraftEnd))
        return std::nullopt;
    name.remove_suffix(kDraftEnd.size());
    const auto dot = name.rfind('.');
    const auto dash = name.rfind('-');
    if (dot == std::string_view::npos || dash == std::string_view::npos || dash < dot)
        return std::nullopt;
    pid_t pid = 0;
    unsigned number = 0;
    const std::string_view pidText = name.substr(dot + 1, dash - dot - 1);
    const std::string_view numberText = name.substr(dash + 1);
    const auto pidEnd = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    const auto numberEnd = std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    const bool whole = pidEnd.ec == std::errc() && pidEnd.ptr == pidText.data() + pidText.size() &&
                       numberEnd.ec == std::errc() && numberEnd.ptr == numberText.data() + numberText.size();
    return whole && pid > 0 ? std::optional(pid) : std::nullopt;
}

bool IsRunning(pid_t pid)
{
    return kill(pid, 0) == 0 || errno == EPERM;
}

Path FolderOf(const Path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// Before each counted operation: a test may end the process there, or fail the operation as a failing disk would.
bool Proceed(Operation operation, const Path& path)
{
    CrashPoint(operation, path);
    if (const int error = InjectedError(operation)) {
        errno = error;
        return false;
    }
    return true;
}

/// Makes the folder's entries outlast a power cut: a create, rename or unlink in it is durable only from here on.
Status FlushFolder(const Path& folder)
{
    const OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
    if (!opened)
        return Failure("open the folder", folder);
    // Some file systems cannot flush a folder, and keep its entries anyway.
    if (!Proceed(Operation::Flush, folder) || (fsync(opened.Descriptor()) != 0 && errno != EINVAL))
        return Failure("flush the folder", folder);
    return Ok;
}

enum class Counted { No, Yes };

Status WriteAll(const OpenFile& file, std::string_view bytes, const Path& path, Counted counted = Counted::No)
{
    while (!bytes.empty()) {
        if (counted == Counted::Yes && !Proceed(Operation::Write, path))
            return Failure("write", path);
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return Failure("write", path);
    }
    return Ok;
}

Status WriteToDisk(const Path& path, std::string_view bytes, Access access)
{
    if (!Proceed(Operation::Create, path))
        return Failure("create", path);
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, access == Access::OwnerOnly ? 0600 : 0666);
    if (!file)
        return Failure("create", path);
    if (Status written = WriteAll(file, bytes, path, Counted::Yes); !written)
        return written;
    if (!Proceed(Operation::Flush, path) || fsync(file.Descriptor()) != 0 || !file.Close())
        return Failure("flush", path);
    return Ok;
}

Contents NotRead(Contents::Found found, std::string reason)
{
    return {.found = found, .bytes = {}, .reason = std::move(reason)};
}

Contents ReadOnce(const Path& path)
{
    const auto failed = [&](std::string_view verb) {
        const int error = errno;
        const auto found = error == ENOENT || error == ENOTDIR ? Contents::Found::Missing
                           : error == ELOOP                    ? Contents::Found::NotAFile
                                                               : Contents::Found::Unreadable;
        return NotRead(found, Failure(verb, path, {error, std::generic_category()}).message);
    };
    if (const int error = InjectedError(Operation::Read)) {
        errno = error;
        return failed("open");
    }
    // A FIFO or a device in place of a file would block the open or the reads for good.
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file)
        return failed("open");
    struct stat status{};
    if (fstat(file.Descriptor(), &status) != 0)
        return failed("read");
    if (!S_ISREG(status.st_mode))
        return NotRead(Contents::Found::NotAFile, fmt::format("cannot read {}: not a regular file", path.string()));
    std::string bytes;
    std::array<char, 64 * 1024> block;
    while (const ssize_t count = read(file.Descriptor(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), count);
        else if (errno != EINTR)
            return failed("read");
    }
    return {.found = Contents::Found::Bytes, .bytes = std::move(bytes), .reason = {}};
}

} // namespace

Outcome Told(Outcome outcome)
{
    if (outcome == Outcome::MaybeNotDurable)
        mainthread::Post([] { storedMaybeNotDurably(); });
    return outcome;
}

const Path& DataFolder()
{
    static const Path folder = [] {
        Path path = Environment::Current().dataFolder;
        if (Status created = CreateFolder(path); !created)
            Warn("{}", created.error().message);
        return path;
    }();
    return folder;
}

std::optional<Path> Inside(const Path& folder, std::string_view relative)
{
    const Path path = Path(relative).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." || relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    return folder / path;
}

bool Exists(const Path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool IsFile(const Path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const Path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

Contents ReadContents(const Path& path)
{
    // A read error says nothing of the file: the disk may give it at the next try, or a file descriptor come free.
    constexpr int kTries = 3;
    constexpr auto kPause = std::chrono::milliseconds(20);
    Contents contents = ReadOnce(path);
    for (int tried = 1; contents.found == Contents::Found::Unreadable && tried < kTries; ++tried) {
        std::this_thread::sleep_for(kPause * tried);
        contents = ReadOnce(path);
    }
    return contents;
}

Result<std::string> Read(const Path& path)
{
    Contents contents = ReadContents(path);
    if (contents.found != Contents::Found::Bytes)
        return Error{std::move(contents.reason)};
    return std::move(contents.bytes);
}

Status Append(const Path& path, std::string_view bytes)
{
    if (Status folder = CreateFolder(FolderOf(path)); !folder)
        return folder;
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (!file)
        return Failure("open", path);
    struct stat status{};
    if (fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
        return Error{fmt::format("cannot append to {}: not a regular file", path.string())};
    if (Status written = WriteAll(file, bytes, path); !written)
        return written;
    return file.Close() ? Status(Ok) : Failure("close", path);
}

Written Replace(const Path& path, std::string_view bytes, Access access)
{
    if (Status folder = CreateFolder(FolderOf(path)); !folder)
        return folder;

    const Path draft = DraftOf(path);
    if (Status written = WriteToDisk(draft, bytes, access); !written) {
        CrashPoint(Operation::Unlink, draft);
        unlink(draft.c_str());
        return written;
    }
    Written moved = Move(draft, path);
    if (!moved.Done()) {
        CrashPoint(Operation::Unlink, draft);
        unlink(draft.c_str());
    }
    return moved;
}

Written Copy(const Path& from, const Path& to)
{
    const Result<std::string> bytes = Read(from);
    return bytes ? Replace(to, *bytes) : Written(bytes.error());
}

Written Move(const Path& from, const Path& to)
{
    if (Status folder = CreateFolder(FolderOf(to)); !folder)
        return folder;
    if (!Proceed(Operation::Rename, to) || rename(from.c_str(), to.c_str()) != 0)
        return Failure("replace", to);
    // From here on the new name stands, whatever the flushes say.
    Status flushed = FlushFolder(FolderOf(to));
    // The old name goes only once the folder that held it is flushed too.
    if (flushed && FolderOf(from) != FolderOf(to))
        flushed = FlushFolder(FolderOf(from));
    return flushed ? Written(Ok) : Written::NotDurable(flushed.error());
}

Status Flush(const Path& path)
{
    const OpenFile file(path, O_RDONLY);
    if (!file)
        return Failure("open", path);
    if (!Proceed(Operation::Flush, path) || fsync(file.Descriptor()) != 0)
        return Failure("flush", path);
    return FlushFolder(FolderOf(path));
}

Status DeleteUnflushed(const Path& path)
{
    if (!Proceed(Operation::Unlink, path) || (unlink(path.c_str()) != 0 && errno != ENOENT))
        return Failure("delete", path);
    return Ok;
}

Status Delete(const Path& path)
{
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path, code);
    if (code && code != std::errc::no_such_file_or_directory && code != std::errc::not_a_directory)
        return Failure("delete", path, code);
    if (!fs::exists(status))
        return Ok;
    if (!Proceed(Operation::Unlink, path))
        return Failure("delete", path);
    fs::remove_all(path, code);
    return code ? Failure("delete", path, code) : FlushFolder(FolderOf(path));
}

Status CreateFolder(const Path& path)
{
    if (IsFolder(path))
        return Ok;
    // Each new level is made durable in the one above it, from the top down.
    if (Status above = CreateFolder(FolderOf(path)); !above)
        return above;
    if (!Proceed(Operation::Create, path) || (mkdir(path.c_str(), 0777) != 0 && (errno != EEXIST || !IsFolder(path))))
        return Failure("create", path);
    return FlushFolder(FolderOf(path));
}

void RemoveDrafts(const Path& folder)
{
    std::error_code code;
    for (fs::recursive_directory_iterator entry(folder, code), end; !code && entry != end; entry.increment(code)) {
        const auto writer = WriterOf(entry->path().filename().native());
        if (writer && IsFile(entry->path()) && !IsRunning(*writer))
            if (Status deleted = Delete(entry->path()); !deleted)
                Warn("{}", deleted.error().message);
    }
}

void SetAside(const Path& path)
{
    Path aside = path.string() + ".damaged";
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (const Written moved = Move(path, aside); moved.Done())
        Warn("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
    else
        Warn("{} is damaged; {}", path.string(), moved.error().message);
}

} // namespace zarnok::files
