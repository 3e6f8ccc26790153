#include "standins/console/StateFiles.h"

#include "standins/console/Bytes.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <lz4.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zarnok::console {
namespace {

constexpr std::string_view kStateTag = "ZST1";
constexpr std::string_view kSaveTag = "ZSAV";
constexpr std::string_view kBackupTag = "ZBRM";
constexpr std::size_t kSealedMachineSize = 8 + sizeof(Machine);
static_assert(kSealedMachineSize <= kStateSize);

/// These are the values that index tables.
bool IsSound(const Fighter& fighter)
{
    return static_cast<int>(fighter.kind) < kKindCount && static_cast<int>(fighter.action) < kActionCount &&
           fighter.timer >= 0 && (fighter.facing == 1 || fighter.facing == -1);
}

/// No file of ours is longer than a state, so a longer one is cut off and fails its checksum. Anything but a regular
/// file reads as empty: a FIFO would block for good.
std::string ReadFile(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status{};
    std::string bytes(kStateSize, '\0');
    std::size_t size = 0;
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        while (size < bytes.size()) {
            const ssize_t count = read(file, bytes.data() + size, bytes.size() - size);
            if (count > 0)
                size += count;
            else if (count == 0 || errno != EINTR)
                break;
        }
    }
    if (file >= 0)
        close(file);
    bytes.resize(size);
    return bytes;
}

/// A host's tests may count the file operations of the process and end it at one of them, to see what a kill there
/// leaves, or fail one as a failing disk would. The host offers the counter under this name; without one this does
/// nothing. True to go on; false with errno set to fail the operation.
bool CrashPoint(const char* operation, const std::string& path)
{
    using Point = int (*)(const char*, const char*);
    static const auto point = reinterpret_cast<Point>(dlsym(RTLD_DEFAULT, "zarnok_crash_point"));
    const int error = point ? point(operation, path.c_str()) : 0;
    errno = error;
    return error == 0;
}

/// Tells the host's counter that an fsync succeeded: only then does a power cut keep what it covered.
void Flushed(const std::string& path)
{
    using Done = void (*)(const char*);
    static const auto done = reinterpret_cast<Done>(dlsym(RTLD_DEFAULT, "zarnok_flushed"));
    if (done)
        done(path.c_str());
}

bool IsSet(const char* name, std::string_view value)
{
    const char* setting = std::getenv(name);
    return setting && setting == value;
}

/// A library by others may write the file in place, so that a kill leaves it torn. Tests ask for that with
/// ZARNOK_CONSOLE_WRITES_IN_PLACE=1 to see that the host copes.
bool WritesInPlace()
{
    static const bool inPlace = IsSet("ZARNOK_CONSOLE_WRITES_IN_PLACE", "1");
    return inPlace;
}

/// Nor need a library flush what it writes, so that a power cut may take it. ZARNOK_CONSOLE_FLUSHES=0 leaves that to
/// the host.
bool Flushes()
{
    static const bool flushes = !IsSet("ZARNOK_CONSOLE_FLUSHES", "0");
    return flushes;
}

/// A test may hold a save's write halfway, to start another process meanwhile: ZARNOK_CONSOLE_HOLD_SAVES names a
/// folder, where "halfway" appears while the write waits, for a minute at most, for "go-on".
void HoldHalfway()
{
    const char* folder = std::getenv("ZARNOK_CONSOLE_HOLD_SAVES");
    if (!folder || !*folder)
        return;
    const std::string halfway = std::string(folder) + "/halfway";
    const std::string goOn = std::string(folder) + "/go-on";
    if (std::FILE* mark = std::fopen(halfway.c_str(), "w"))
        std::fclose(mark);
    for (int waited = 0; waited < 600 && access(goOn.c_str(), F_OK) != 0; ++waited)
        usleep(100'000);
    std::remove(goOn.c_str());
    std::remove(halfway.c_str());
}

enum class Written { Save, Other };

/// Written in two halves, so that a kill between them leaves half a file.
bool WriteHalves(std::FILE* file, const std::string& path, std::string_view bytes, Written kind)
{
    for (const std::string_view half : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)}) {
        if (!CrashPoint("write", path) || std::fwrite(half.data(), 1, half.size(), file) != half.size() ||
            std::fflush(file) != 0)
            return false;
        if (kind == Written::Save && half.data() == bytes.data())
            HoldHalfway();
    }
    if (!Flushes())
        return true;
    if (!CrashPoint("flush", path) || fsync(fileno(file)) != 0)
        return false;
    Flushed(path);
    return true;
}

/// Leaves the old file whole when it fails, unless it writes in place.
bool ReplaceFile(const std::string& path, std::string_view bytes, Written kind = Written::Other)
{
    const std::string draft = WritesInPlace() ? path : path + ".part";
    // A planted link in place of the draft or the file is not written through, nor is a FIFO waited on.
    const int descriptor =
        path.empty() || !CrashPoint("create", draft)
            ? -1
            : open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
    if (!file) {
        if (descriptor >= 0)
            close(descriptor);
        return false;
    }
    const bool halves = WriteHalves(file, draft, bytes, kind);
    const bool written = std::fclose(file) == 0 && halves;
    if (draft == path)
        return written;
    if (written) {
        if (CrashPoint("rename", path) && std::rename(draft.c_str(), path.c_str()) == 0)
            return true;
    }
    if (CrashPoint("unlink", draft))
        std::remove(draft.c_str());
    return false;
}

} // namespace

std::string EncodeState(const Machine& machine)
{
    std::string state = Seal(kStateTag, {reinterpret_cast<const char*>(&machine), sizeof machine});
    state.resize(kStateSize);
    return state;
}

std::optional<Machine> DecodeState(std::string_view state)
{
    const auto body = Unseal(kStateTag, state.substr(0, kSealedMachineSize));
    if (state.size() != kStateSize || !body)
        return std::nullopt;
    Machine machine;
    std::memcpy(&machine, body->data(), sizeof machine);
    return std::ranges::all_of(machine.fighters, IsSound) ? std::optional(machine) : std::nullopt;
}

std::string PackState(const Machine& machine)
{
    std::string packed(LZ4_COMPRESSBOUND(kStateSize), '\0');
    packed.resize(LZ4_compress_default(EncodeState(machine).data(), packed.data(), kStateSize, std::ssize(packed)));
    return packed;
}

std::optional<Machine> UnpackState(std::string_view packed)
{
    std::string state(kStateSize, '\0');
    const int size = LZ4_decompress_safe(packed.data(), state.data(), static_cast<int>(packed.size()), kStateSize);
    state.resize(std::max(size, 0));
    return DecodeState(state);
}

bool WriteSaveFile(const std::string& path, const SavedGame& game)
{
    std::string body;
    AppendNumber(body, game.romIdentity, 4);
    return ReplaceFile(path, Seal(kSaveTag, body + PackState(game.machine)), Written::Save);
}

std::optional<SavedGame> ReadSaveFile(const std::string& path)
{
    const std::string file = ReadFile(path);
    Reader reader(Unseal(kSaveTag, file).value_or(""));
    const auto romIdentity = reader.Number(4);
    const auto machine = UnpackState(reader.Rest());
    return machine ? std::optional(SavedGame{romIdentity, *machine}) : std::nullopt;
}

bool WriteBackupRam(const std::string& path, int bestPoints)
{
    std::string body;
    AppendNumber(body, bestPoints, 3);
    return ReplaceFile(path, Seal(kBackupTag, body));
}

std::optional<int> ReadBackupRam(const std::string& path)
{
    const std::string file = ReadFile(path);
    const auto body = Unseal(kBackupTag, file);
    return body ? std::optional<int>(Reader(*body).Number(3)) : std::nullopt;
}

} // namespace zarnok::console
