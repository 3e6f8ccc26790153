#include "platform/storage/Files.h"

#include "platform/Log.h"
#include "platform/device/Environment.h"
#include "platform/scene/MainThread.h"
#include "platform/storage/CrashPoints.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Faults.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace zarnok::files {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    explicit OpenFile(int descriptor = -1) : _descriptor(descriptor) {}
    OpenFile(const Path& path, int flags, mode_t mode = 0) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(OpenFile&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    OpenFile& operator=(OpenFile&& other) noexcept
    {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    // The error of the call that failed outlives the descriptors closed on the way out.
    ~OpenFile()
    {
        const int error = errno;
        Close();
        errno = error;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    bool Close() { return _descriptor < 0 || close(std::exchange(_descriptor, -1)) == 0; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

Error Failure(std::string_view verb, const Path& path, std::error_code code = {errno, std::generic_category()})
{
    return {fmt::format("cannot {} {}: {}", verb, path.string(), code.message()),
            code.category() == std::generic_category() || code.category() == std::system_category() ? code.value() : 0};
}

// Finding the data folder touches files itself; those first touches go by path.
thread_local bool findingRoot = false;

/// The data folder, beneath which paths are resolved without following a link; nothing while it is being found.
const Path* Root()
{
    if (findingRoot || Environment::IsBeingRead())
        return nullptr;
    static const Path root = [] {
        Path normal = DataFolder().lexically_normal();
        return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
    }();
    return &root;
}

/// The names that lead from the data folder to `path`, none for the folder itself; nothing for a path elsewhere.
std::optional<std::vector<std::string>> BeneathRoot(const Path& path)
{
    const Path* root = Root();
    if (!root || !path.is_absolute())
        return std::nullopt;
    const Path relative = path.lexically_normal().lexically_relative(*root);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    std::vector<std::string> names;
    for (const Path& name : relative)
        if (!name.empty() && name != ".")
            names.push_back(name.string());
    return names;
}

std::atomic<bool> withoutOpenat2 = false;

/// Opens `names` from `folder` with the kernel's guarantee that nothing on the way is a link.
int OpenStrictly(int folder, const std::vector<std::string>& names, int flags, mode_t mode)
{
    std::string relative = names.empty() ? "." : names.front();
    for (std::size_t index = 1; index < names.size(); ++index)
        (relative += '/') += names[index];
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    return static_cast<int>(syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how));
}

/// One name in a folder, never through a link. A link that is asked to be a folder fails as openat2 would have it.
int OpenOne(int folder, const char* name, int flags, mode_t mode)
{
    const int opened = openat(folder, name, flags | O_NOFOLLOW | O_CLOEXEC, mode);
    struct stat status{};
    if (opened < 0 && errno == ENOTDIR && fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode))
        errno = ELOOP;
    return opened;
}

/// The same, one name at a time, for a kernel without openat2.
int OpenByWalking(int folder, const std::vector<std::string>& names, int flags, mode_t mode)
{
    OpenFile held;
    int at = folder;
    for (std::size_t index = 0; index + 1 < names.size(); ++index) {
        held = OpenFile(OpenOne(at, names[index].c_str(), O_PATH | O_DIRECTORY, 0));
        if (!held)
            return -1;
        at = held.Descriptor();
    }
    return OpenOne(at, names.empty() ? "." : names.back().c_str(), flags, mode);
}

/// Opens `path`. Beneath the data folder no link is followed, on the way or at the end, so that a folder swapped for a
/// link cannot lead out of it; elsewhere the path is taken as it is given.
OpenFile Open(const Path& path, int flags, mode_t mode = 0)
{
    const auto names = BeneathRoot(path);
    if (!names)
        return OpenFile(path, flags, mode);
    // From the folder that the lock holds: one renamed, removed or swapped for a link since is still the one written,
    // and a new folder at its name is another copy's. Before the lock is taken, there is only the name.
    OpenFile byName;
    int root = DataFolderDescriptor();
    if (root < 0) {
        byName = OpenFile(*Root(), O_PATH | O_DIRECTORY);
        if (!byName)
            return OpenFile();
        root = byName.Descriptor();
    }
    if (!withoutOpenat2) {
        const int opened = OpenStrictly(root, *names, flags, mode);
        if (opened >= 0 || errno != ENOSYS)
            return OpenFile(opened);
        withoutOpenat2 = true;
    }
    return OpenFile(OpenByWalking(root, *names, flags, mode));
}

/// The names in a folder opened as Open opens it, "." and ".." left out.
std::optional<std::vector<std::string>> NamesIn(const Path& folder)
{
    OpenFile opened = Open(folder, O_RDONLY | O_DIRECTORY);
    if (!opened)
        return std::nullopt;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(opened.Descriptor()), closedir);
    if (!listing)
        return std::nullopt;
    // The listing owns the descriptor now.
    (void)opened.Release();
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing.get()))
        if (const std::string_view found = entry->d_name; found != "." && found != "..")
            names.emplace_back(found);
    return names;
}

/// "/proc/self/fd/N", when it leads to the folder that the lock holds.
std::optional<std::string> HeldFolderByNumber()
{
    const int held = DataFolderDescriptor();
    if (held < 0)
        return std::nullopt;
    static const std::optional<std::string> found = [held]() -> std::optional<std::string> {
        std::string path = fmt::format("/proc/self/fd/{}", held);
        struct stat through{};
        struct stat own{};
        if (stat(path.c_str(), &through) != 0 || fstat(held, &own) != 0 || through.st_dev != own.st_dev ||
            through.st_ino != own.st_ino)
            return std::nullopt;
        return path;
    }();
    return found;
}

Path FolderOf(const Path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// A name in a folder held open: what it refers to stays put between a check and its use, whatever is renamed around.
struct Entry {
    OpenFile folder;
    std::string name;
    Path folderPath;
};

Result<Entry> EntryOf(const Path& path, std::string_view verb)
{
    Path normal = path.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    Path folderPath = FolderOf(normal);
    OpenFile folder = Open(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder) {
        // Callers tell a missing folder from a refused one by errno.
        const int error = errno;
        Error failure = Failure(verb, path);
        errno = error;
        return failure;
    }
    return Entry{std::move(folder), normal.filename().string(), std::move(folderPath)};
}

std::optional<struct stat> StatAt(const Entry& entry)
{
    struct stat status{};
    if (fstatat(entry.folder.Descriptor(), entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

std::optional<struct stat> StatOf(const Path& path)
{
    const OpenFile file = Open(path, O_PATH);
    struct stat status{};
    if (!file || fstat(file.Descriptor(), &status) != 0)
        return std::nullopt;
    return status;
}

constexpr std::string_view kDraftEnd = ".tmp";

// The drafts that this process is writing now, by name: a start's clean-up leaves them.
std::mutex draftsMutex;
std::set<std::string> liveDrafts;

class LiveDraft {
public:
    explicit LiveDraft(std::string name) : _name(std::move(name))
    {
        const std::scoped_lock lock(draftsMutex);
        liveDrafts.insert(_name);
    }
    ~LiveDraft()
    {
        const std::scoped_lock lock(draftsMutex);
        liveDrafts.erase(_name);
    }
    LiveDraft(const LiveDraft&) = delete;
    LiveDraft& operator=(const LiveDraft&) = delete;

private:
    std::string _name;
};

bool IsLive(const std::string& name)
{
    const std::scoped_lock lock(draftsMutex);
    return liveDrafts.contains(name);
}

Path DraftOf(const Path& path)
{
    // Two threads that replace the same file must not share a draft.
    static std::atomic<unsigned> drafts;
    return fmt::format("{}.{}-{}{}", path.string(), getpid(), drafts++, kDraftEnd);
}

/// Whether a name is that of a draft, "NAME.PID-N.tmp".
bool IsDraft(std::string_view name)
{
    if (!name.ends_with(kDraftEnd))
        return false;
    name.remove_suffix(kDraftEnd.size());
    const auto dot = name.rfind('.');
    const auto dash = name.rfind('-');
    if (dot == std::string_view::npos || dash == std::string_view::npos || dash < dot)
        return false;
    pid_t pid = 0;
    unsigned number = 0;
    const std::string_view pidText = name.substr(dot + 1, dash - dot - 1);
    const std::string_view numberText = name.substr(dash + 1);
    const auto pidEnd = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    const auto numberEnd = std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    return pidEnd.ec == std::errc() && pidEnd.ptr == pidText.data() + pidText.size() && numberEnd.ec == std::errc() &&
           numberEnd.ptr == numberText.data() + numberText.size() && pid > 0;
}

/// Before each counted operation: a test may end the process there, or fail the operation as a failing disk would.
bool Proceed(Operation operation, const Path& path)
{
    int error = CrashPoint(operation, path);
    if (error == 0)
        error = InjectedError(operation);
    if (error != 0) {
        errno = error;
        return false;
    }
    return true;
}

/// Makes the folder's entries outlast a power cut: a create, rename or unlink in it is durable only from here on.
Status FlushFolder(const OpenFile& folder, const Path& path)
{
    if (!Proceed(Operation::Flush, path))
        return Failure("flush the folder", path);
    if (fsync(folder.Descriptor()) == 0)
        Flushed(path);
    // Some file systems cannot flush a folder, and keep its entries anyway. That is their word, not a flush.
    else if (errno != EINVAL)
        return Failure("flush the folder", path);
    return Ok;
}

Status FlushFolder(const Path& folder)
{
    const OpenFile opened = Open(folder, O_RDONLY | O_DIRECTORY);
    if (!opened)
        return Failure("open the folder", folder);
    return FlushFolder(opened, folder);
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

bool IsRegular(const OpenFile& file)
{
    struct stat status{};
    return fstat(file.Descriptor(), &status) == 0 && S_ISREG(status.st_mode);
}

Status WriteDraft(const Entry& entry, const Path& draft, std::string_view bytes, Access access)
{
    if (!Proceed(Operation::Create, draft))
        return Failure("create", draft);
    // Whatever may sit at the name, a link is not written through and a FIFO not waited on.
    OpenFile file(openat(entry.folder.Descriptor(), draft.filename().c_str(),
                         O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                         access == Access::OwnerOnly ? 0600 : 0666));
    if (!file)
        return Failure("create", draft);
    if (!IsRegular(file))
        return Error{fmt::format("cannot create {}: not a regular file", draft.string())};
    if (Status written = WriteAll(file, bytes, draft, Counted::Yes); !written)
        return written;
    if (!Proceed(Operation::Flush, draft) || fsync(file.Descriptor()) != 0)
        return Failure("flush", draft);
    Flushed(draft);
    return file.Close() ? Status(Ok) : Failure("flush", draft);
}

/// Renames within folders held open, and makes the new name, and then the old one's removal, durable.
Written Rename(const Entry& from, const Entry& to, const Path& toPath)
{
    if (!Proceed(Operation::Rename, toPath) ||
        renameat(from.folder.Descriptor(), from.name.c_str(), to.folder.Descriptor(), to.name.c_str()) != 0)
        return Failure("replace", toPath);
    // From here on the new name stands, whatever the flushes say.
    Status flushed = FlushFolder(to.folder, to.folderPath);
    // The old name goes only once the folder that held it is flushed too.
    if (flushed && from.folderPath != to.folderPath)
        flushed = FlushFolder(from.folder, from.folderPath);
    if (flushed)
        return Ok;
    NotDurable(toPath);
    return Written::NotDurable(flushed.error());
}

/// Removes a folder and all it holds without leaving it through a link inside.
bool RemoveTree(int folder, const std::string& name)
{
    const int inner = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0)
        return errno == ENOENT;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(inner), closedir);
    if (!listing) {
        close(inner);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing.get()))
        if (const std::string_view found = entry->d_name; found != "." && found != "..")
            names.emplace_back(found);
    bool removed = true;
    for (const std::string& found : names) {
        struct stat status{};
        if (fstatat(inner, found.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            removed = removed && errno == ENOENT;
        else if (S_ISDIR(status.st_mode))
            removed = RemoveTree(inner, found) && removed;
        else
            removed = (unlinkat(inner, found.c_str(), 0) == 0 || errno == ENOENT) && removed;
    }
    return removed && (unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT);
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
    OpenFile file = Open(path, O_RDONLY | O_NONBLOCK);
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
        const bool outer = !std::exchange(findingRoot, true);
        Path path = Environment::Current().dataFolder;
        if (Status created = CreateFolder(path); !created)
            Warn("{}", created.error().message);
        if (outer)
            findingRoot = false;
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
    if (!BeneathRoot(path)) {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(path, ignored));
    }
    const auto entry = EntryOf(path, "find");
    return entry && StatAt(*entry);
}

bool IsFile(const Path& path)
{
    if (!BeneathRoot(path)) {
        std::error_code ignored;
        return fs::is_regular_file(path, ignored);
    }
    const auto status = StatOf(path);
    return status && S_ISREG(status->st_mode);
}

bool IsFolder(const Path& path)
{
    if (!BeneathRoot(path)) {
        std::error_code ignored;
        return fs::is_directory(path, ignored);
    }
    const auto status = StatOf(path);
    return status && S_ISDIR(status->st_mode);
}

std::optional<std::int64_t> SizeOf(const Path& path)
{
    const auto status = BeneathRoot(path) ? StatOf(path) : [&]() -> std::optional<struct stat> {
        struct stat found{};
        return stat(path.c_str(), &found) == 0 ? std::optional(found) : std::nullopt;
    }();
    return status && S_ISREG(status->st_mode) ? std::optional<std::int64_t>(status->st_size) : std::nullopt;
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
    OpenFile file = Open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (!file)
        return Failure("open", path);
    if (!IsRegular(file))
        return Error{fmt::format("cannot append to {}: not a regular file", path.string())};
    if (Status written = WriteAll(file, bytes, path); !written)
        return written;
    return file.Close() ? Status(Ok) : Failure("close", path);
}

Written Replace(const Path& path, std::string_view bytes, Access access)
{
    if (Status folder = CreateFolder(FolderOf(path)); !folder)
        return folder;
    auto target = EntryOf(path, "replace");
    if (!target)
        return target.error();

    const Path draft = DraftOf(path);
    const LiveDraft live(draft.filename().string());
    Written moved = WriteDraft(*target, draft, bytes, access);
    if (moved.Done()) {
        // Both names in the one folder held open: a swap of the folder on the way cannot move the rename elsewhere.
        const Entry source{OpenFile(dup(target->folder.Descriptor())), draft.filename().string(), target->folderPath};
        moved = source.folder ? Rename(source, *target, path) : Written(Failure("replace", path));
    }
    if (!moved.Done()) {
        CrashPoint(Operation::Unlink, draft);
        unlinkat(target->folder.Descriptor(), draft.filename().c_str(), 0);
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
    const auto source = EntryOf(from, "replace");
    if (!source)
        return source.error();
    const auto target = EntryOf(to, "replace");
    if (!target)
        return target.error();
    return Rename(*source, *target, to);
}

Status Flush(const Path& path)
{
    // A FIFO at the path would block the open for good.
    const OpenFile file = Open(path, O_RDONLY | O_NONBLOCK);
    if (!file)
        return Failure("open", path);
    struct stat status{};
    if (fstat(file.Descriptor(), &status) != 0)
        return Failure("flush", path);
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return Error{fmt::format("cannot flush {}: not a regular file", path.string())};
    if (!Proceed(Operation::Flush, path) || fsync(file.Descriptor()) != 0)
        return Failure("flush", path);
    Flushed(path);
    return FlushFolder(FolderOf(path));
}

Status DeleteUnflushed(const Path& path)
{
    if (!Proceed(Operation::Unlink, path))
        return Failure("delete", path);
    const auto entry = EntryOf(path, "delete");
    if (!entry)
        return errno == ENOENT ? Status(Ok) : entry.error();
    if (unlinkat(entry->folder.Descriptor(), entry->name.c_str(), 0) != 0 && errno != ENOENT)
        return Failure("delete", path);
    return Ok;
}

Status Delete(const Path& path)
{
    const auto entry = EntryOf(path, "delete");
    if (!entry)
        return errno == ENOENT || errno == ENOTDIR ? Status(Ok) : entry.error();
    const auto status = StatAt(*entry);
    if (!status)
        return errno == ENOENT ? Status(Ok) : Failure("delete", path);
    if (!Proceed(Operation::Unlink, path))
        return Failure("delete", path);
    // A link in the way is removed itself; nothing is followed through it.
    const bool removed = S_ISDIR(status->st_mode) ? RemoveTree(entry->folder.Descriptor(), entry->name)
                                                  : unlinkat(entry->folder.Descriptor(), entry->name.c_str(), 0) == 0;
    return removed ? FlushFolder(entry->folder, entry->folderPath) : Failure("delete", path);
}

Status CreateFolder(const Path& path)
{
    if (IsFolder(path))
        return Ok;
    // Each new level is made durable in the one above it, from the top down.
    if (Status above = CreateFolder(FolderOf(path)); !above)
        return above;
    const auto entry = EntryOf(path, "create");
    if (!entry)
        return entry.error();
    if (!Proceed(Operation::Create, path))
        return Failure("create", path);
    if (mkdirat(entry->folder.Descriptor(), entry->name.c_str(), 0777) != 0) {
        if (errno != EEXIST)
            return Failure("create", path);
        // A link or a file in its place is not taken for the folder. The lock tells the player so by errno.
        if (const auto status = StatAt(*entry); !status || !S_ISDIR(status->st_mode)) {
            Error failure{fmt::format("cannot create {}: something else is in its place", path.string())};
            errno = EEXIST;
            return failure;
        }
    }
    return FlushFolder(entry->folder, entry->folderPath);
}

void RemoveDrafts(const Path& folder)
{
    // Without the lock, a draft may be another window's, which it is writing now.
    if (!OwnsDataFolder()) {
        Warn("the data folder is not locked, so the drafts in {} are left as they stand", folder.string());
        return;
    }
    for (const std::string& name : NamesIn(folder).value_or(std::vector<std::string>())) {
        const Path path = folder / name;
        if (IsFolder(path))
            RemoveDrafts(path);
        else if (IsDraft(name) && IsFile(path) && !IsLive(name))
            if (Status deleted = Delete(path); !deleted)
                Warn("{}", deleted.error().message);
    }
}

Result<std::vector<std::string>> List(const Path& folder)
{
    auto names = NamesIn(folder);
    if (!names)
        return Failure("list", folder);
    std::ranges::sort(*names);
    return std::move(*names);
}

std::optional<Identity> IdentityOf(const Path& path)
{
    const auto status = BeneathRoot(path) ? StatOf(path) : [&]() -> std::optional<struct stat> {
        struct stat found{};
        return lstat(path.c_str(), &found) == 0 ? std::optional(found) : std::nullopt;
    }();
    if (!status)
        return std::nullopt;
    return Identity{.device = status->st_dev,
                    .inode = status->st_ino,
                    .changed = status->st_ctim.tv_sec * 1'000'000'000LL + status->st_ctim.tv_nsec};
}

Path ThroughLockedFolder(const Path& path)
{
    const auto names = BeneathRoot(path);
    const auto held = names ? HeldFolderByNumber() : std::nullopt;
    if (!held)
        return path;
    Path through = *held;
    for (const std::string& name : *names)
        through /= name;
    return through;
}

Path ByName(const Path& handed)
{
    const auto held = HeldFolderByNumber();
    const Path* root = Root();
    if (!held || !root)
        return handed;
    const Path relative = handed.lexically_normal().lexically_relative(*held);
    if (relative.empty() || *relative.begin() == "..")
        return handed;
    return relative == "." ? *root : *root / relative;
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
