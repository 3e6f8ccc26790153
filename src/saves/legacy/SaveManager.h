#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "platform/storage/Files.h"
#include "saves/SaveStateCompleted.h"

#include <array>

namespace zarnok {

class CorvaneManager;

/// The legacy save store: three slots whose paths are kept in the preferences. `GameSave` has replaced it.
class SaveManager final : public CorvaneMonoSingleton<SaveManager> {
public:
    static constexpr int kSlots = 3;
    using SlotTexts = std::array<std::string, kSlots>;

    /// Set by the play runtime when play starts.
    Ref<CorvaneManager> corvaneManager;
    std::string LoadFilePath;

    static bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }
    static files::Path PathOfSlot(int slot);
    /// A list in the preferences, cut or filled up to one text for each slot.
    static SlotTexts ReadSlotTexts(std::string_view key);

    /// The empty text marks an empty slot.
    const SlotTexts& SlotFilePaths() const { return _slotFilePaths; }
    int LastSaveSlot() const { return _lastSaveSlot; }
    /// The first slot with this path, or -1.
    int FilepathToSlot(const files::Path& path) const;
    /// Empties the slots whose files have gone.
    void CheckSlots();
    int NumberOfSaves();

    /// Saves the running game, and calls back with the same result before it returns. A failure keeps the old save.
    bool SaveSlot(int slot, const SaveStateCompleted& onSaveCompleted);
    /// Enters the file at `PathOfSlot` as the slot's save.
    void AdoptSlotFile(int slot);
    bool DeleteSlot(int slot);
    /// Stores the game's picture as a PNG beside the save at `path`.
    bool SaveScreenshot(const files::Path& path) const;

    void LoadFilePathFromPref();
    void SaveFilePathToPref() const;

protected:
    void Awake() override;

private:
    SlotTexts _slotFilePaths;
    int _lastSaveSlot = 0;
};

} // namespace zarnok
