/*
 * Keeps a table of save paths, one for each slot, in memory and as one list in the preferences.
 * Saving writes the file first, then clears what belonged to the old save, and last enters the new
 * path and stores the table. Slots are checked against the disk on request, so a stored path may
 * name a file that has gone until `CheckSlots` runs.
 */
#include "saves/legacy/SaveManager.h"

#include "emulator/CorvaneManager.h"
#include "platform/Log.h"
#include "platform/graphics/Pixels.h"
#include "platform/storage/Prefs.h"
#include "saves/GameSave.h"
#include "saves/legacy/SavePaths.h"

#include <algorithm>

namespace zarnok {
namespace {

constexpr std::string_view slots_key = "slots_key";
constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

files::Path ScreenshotOf(files::Path save)
{
    return save.replace_extension(".png");
}

} // namespace

void SaveManager::Awake()
{
    CorvaneMonoSingleton::Awake();
    LoadFilePathFromPref();
}

files::Path SaveManager::PathOfSlot(int slot)
{
    return SaveGameUtils::GetFullFilePath(std::to_string(slot), SaveGameUtils::RomIndex::Murrel, slot);
}

SaveManager::SlotTexts SaveManager::ReadSlotTexts(std::string_view key)
{
    auto stored = SaveGameUtils::StringArrayDeserialize(prefs::GetString(key));
    // Without the resize, a longer stored list would be moved past the end of the array.
    stored.resize(kSlots);
    SlotTexts texts;
    std::ranges::move(stored, texts.begin());
    return texts;
}

int SaveManager::FilepathToSlot(const files::Path& path) const
{
    const auto found = std::ranges::find(_slotFilePaths, path.string());
    return found == _slotFilePaths.end() ? -1 : static_cast<int>(found - _slotFilePaths.begin());
}

void SaveManager::CheckSlots()
{
    for (std::string& path : _slotFilePaths)
        if (!SaveGameUtils::IsFileExist(path))
            path.clear();
}

int SaveManager::NumberOfSaves()
{
    CheckSlots();
    return kSlots - static_cast<int>(std::ranges::count(_slotFilePaths, ""));
}

bool SaveManager::SaveSlot(int slot, const SaveStateCompleted& onSaveCompleted)
{
    Status saved =
        IsSlot(slot) ? SaveRunningGame(corvaneManager, PathOfSlot(slot)) : Error{"there is no such save slot"};
    // This store keeps no details, so a whole file is confirmed at once.
    if (saved)
        saved = files::ConfirmWrite(PathOfSlot(slot));
    // A bad slot number has already failed above, so the index is valid here. The old file is
    // deleted only if its path differs, since otherwise the new save has just replaced it and
    // would be lost.
    if (saved) {
        // What belonged to the old save goes only now.
        if (_slotFilePaths[slot] != PathOfSlot(slot))
            DeleteSlot(slot);
        // The picture beside the save shows the old game.
        SaveGameUtils::DeleteFile(ScreenshotOf(PathOfSlot(slot)));
        AdoptSlotFile(slot);
        _lastSaveSlot = slot;
    } else {
        Warn("{}", saved.error().message);
    }
    // The callback comes last, so it finds the slot table already up to date.
    if (onSaveCompleted)
        onSaveCompleted(bool(saved));
    return bool(saved);
}

void SaveManager::AdoptSlotFile(int slot)
{
    _slotFilePaths.at(slot) = PathOfSlot(slot);
    SaveFilePathToPref();
}

// This changes only the table in memory. `SaveSlot` stores it afterwards through `AdoptSlotFile`.
bool SaveManager::DeleteSlot(int slot)
{
    if (!IsSlot(slot))
        return false;
    std::string& path = _slotFilePaths[slot];
    if (SaveGameUtils::IsFileExist(path)) {
        // If the file cannot be deleted, its path stays, so the slot does not look empty while its
        // save still exists.
        if (!SaveGameUtils::DeleteFile(path))
            return false;
        SaveGameUtils::DeleteFile(ScreenshotOf(path));
    }
    path.clear();
    return true;
}

bool SaveManager::SaveScreenshot(const files::Path& path) const
{
    if (!corvaneManager)
        return false;
    const auto frame = corvaneManager->GetRawImgData();
    if (frame.size() != WIDTH * HEIGHT * 3)
        return false;
    // The frame has three bytes a pixel and the picture four, with alpha already filled in as
    // 0xFF. Byte 4 of the frame is channel 1 of pixel 1, and goes to 4 / 3 * 4 + 4 % 3 = 5.
    Pixels picture{WIDTH, HEIGHT, std::vector<std::uint8_t>(WIDTH * HEIGHT * 4, 0xFF)};
    for (std::size_t at = 0; at < frame.size(); ++at)
        picture.rgba[at / 3 * 4 + at % 3] = std::to_integer<std::uint8_t>(frame[at]);
    const Result<std::string> png = picture.EncodePng();
    return png && files::Replace(ScreenshotOf(path), *png).Done();
}

void SaveManager::LoadFilePathFromPref()
{
    _slotFilePaths = ReadSlotTexts(slots_key);
}

void SaveManager::SaveFilePathToPref() const
{
    prefs::SetString(slots_key, SaveGameUtils::StringArraySerialize(_slotFilePaths));
    prefs::Save();
}

} // namespace zarnok
