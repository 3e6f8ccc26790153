/*
 * Builds the paths of the older save folder level by level: data folder, game name, slot, file
 * name. Each level is joined to the one above, so a change to GetRomPath moves the slot folders
 * and the files with it. Two functions also create folders, and the last two turn a list of texts
 * into one string and back.
 */
#include "saves/legacy/SavePaths.h"

#include "platform/codec/Strings.h"

namespace zarnok::SaveGameUtils {
namespace {

constexpr std::string_view kExtension = ".sav";

std::string WithExtension(std::string_view fileName)
{
    // "3" becomes "3.sav", while "3.sav" stays as it is.
    return fmt::format("{}{}", fileName, strings::Contains(fileName, kExtension) ? "" : kExtension);
}

} // namespace

files::Path SaveDir()
{
    return files::DataFolder() / "save";
}

std::string_view GetGameNameForRomIndex(RomIndex rom)
{
    return rom == RomIndex::Murrel ? "murrel" : "";
}

files::Path GetRomPath(RomIndex rom)
{
    return SaveDir() / GetGameNameForRomIndex(rom);
}

Result<std::vector<files::Path>> GetSaveFilesPath(RomIndex rom)
{
    // Creation comes before listing, so a game without saves still has a folder to list. If
    // creation fails, its error is returned and nothing is listed.
    if (Status created = files::CreateFolder(GetRomPath(rom)); !created)
        return created.error();
    auto paths = ListFiles(GetRomPath(rom));
    if (paths)
        std::erase_if(*paths, [](const files::Path& path) { return path.extension() != kExtension; });
    return paths;
}

files::Path GetSlotDirectoryPath(RomIndex rom, int slot)
{
    return GetRomPath(rom) / std::to_string(slot);
}

Status CreateSlotDirectory(RomIndex rom, int slot)
{
    return files::CreateFolder(GetSlotDirectoryPath(rom, slot));
}

files::Path GetFullFilePath(std::string_view fileName, RomIndex rom)
{
    return GetRomPath(rom) / WithExtension(fileName);
}

files::Path GetFullFilePath(std::string_view fileName, RomIndex rom, int slot)
{
    return GetSlotDirectoryPath(rom, slot) / WithExtension(fileName);
}

std::string StringArraySerialize(std::span<const std::string> texts)
{
    // The line break is the only separator, so a text that contains one comes back from
    // StringArrayDeserialize as two.
    return fmt::format("{}", fmt::join(texts, "\n"));
}

std::vector<std::string> StringArrayDeserialize(std::string_view text)
{
    return strings::Split(text, '\n');
}

} // namespace zarnok::SaveGameUtils
