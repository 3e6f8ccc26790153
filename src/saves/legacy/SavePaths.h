#pragma once

#include "saves/SaveGameUtils.h"

#include <span>

/// The legacy save folder: "save/GAME/SLOT/SLOT.sav" in the data folder, apart from the live "Save".
namespace zarnok::SaveGameUtils {

enum class RomIndex { Murrel };

files::Path SaveDir();
std::string_view GetGameNameForRomIndex(RomIndex rom);
files::Path GetRomPath(RomIndex rom);
/// The ".sav" files directly in the game's folder, which is made when it is missing.
Result<std::vector<files::Path>> GetSaveFilesPath(RomIndex rom);
files::Path GetSlotDirectoryPath(RomIndex rom, int slot);
Status CreateSlotDirectory(RomIndex rom, int slot);
// Both add ".sav" unless the name contains it.
files::Path GetFullFilePath(std::string_view fileName, RomIndex rom);
files::Path GetFullFilePath(std::string_view fileName, RomIndex rom, int slot);

/// One line for each text: the form in which a list goes into the preferences.
std::string StringArraySerialize(std::span<const std::string> texts);
std::vector<std::string> StringArrayDeserialize(std::string_view text);

} // namespace zarnok::SaveGameUtils
