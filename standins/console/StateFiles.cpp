#include "standins/console/StateFiles.h"

#include "standins/console/Bytes.h"

#include <lz4.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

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

/// No file of ours is longer than a state, so a longer one is cut off and fails its checksum.
std::string ReadFile(const std::string& path)
{
    std::string bytes(kStateSize, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), std::ssize(bytes));
    bytes.resize(file.gcount());
    return bytes;
}

/// Leaves the old file whole when it fails.
bool ReplaceFile(const std::string& path, std::string_view bytes)
{
    const std::string draft = path + ".part";
    std::FILE* file = path.empty() ? nullptr : std::fopen(draft.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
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
    return ReplaceFile(path, Seal(kSaveTag, body + PackState(game.machine)));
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
