#pragma once

#include "standins/console/game/Machine.h"

#include <optional>
#include <string>
#include <string_view>

/// The machine as bytes, and the two kinds of file. Whatever is damaged or foreign reads as nothing.
namespace zarnok::console {

constexpr std::size_t kStateSize = 140620;

/// Exactly `kStateSize` bytes.
std::string EncodeState(const Machine& machine);
std::optional<Machine> DecodeState(std::string_view state);

/// The state, LZ4-packed.
std::string PackState(const Machine& machine);
std::optional<Machine> UnpackState(std::string_view packed);

struct SavedGame {
    std::uint32_t romIdentity;
    Machine machine;
};

bool WriteSaveFile(const std::string& path, const SavedGame& game);
std::optional<SavedGame> ReadSaveFile(const std::string& path);

/// Backup RAM holds the best score ever made on the device.
bool WriteBackupRam(const std::string& path, int bestPoints);
std::optional<int> ReadBackupRam(const std::string& path);

} // namespace zarnok::console
