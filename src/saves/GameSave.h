#pragma once

#include "platform/scene/Event.h"
#include "platform/storage/GuardedWrite.h"
#include "saves/SaveStateCompleted.h"

#include <cstdint>
#include <optional>

namespace zarnok {

class CorvaneManager;

/// The save slots on this device: their files, and their details in the preferences.
///
/// A slot number counts through all games of the bundle, three to a game. A slot exists by its file alone; its details
/// outlive the file, and name the digest of the file they describe: details of another file are not believed. No
/// operation here leaves a slot half written. Times are milliseconds since 1970 UTC.
class GameSave {
public:
    static constexpr int kSlotsPerGame = 3;
    /// Holds a save made without internet until it is uploaded.
    static constexpr int kOfflineSlot = -1;

    /// What is recorded of the file in a slot.
    struct SlotDetails {
        /// 0 lets the file's last write stand in.
        std::int64_t saveTime = 0;
        std::string language;
        /// Without one, the mark stays as it is when it was recorded for this same file, and is cleared otherwise.
        std::optional<std::string> cheat;
    };

    static GameSave& Instance();

    /// The save that the next play start loads; empty for a fresh game.
    files::Path mCurFilePath;
    /// The running game used a cheat.
    bool CheatEnabled = false;
    Event<> OnSaveUpdateTimeChanged;

    static int totalSlot();
    /// The slot number of the current game's first, second or third slot.
    static int SlotOfCurrentGame(int index);

    /// Chosen by the player's age class on first use, and fixed for the rest of the run.
    const files::Path& RootPath();
    /// A number out of range names the nearest slot.
    files::Path GetSlotPath(int slot);
    files::Path GetBramSlotPath();

    bool IsExist(int slot);
    /// How many slots of the current game exist.
    int CountSave();
    /// The file's MD5 in upper-case hex; empty when the slot does not exist.
    std::string GetSlotChecksum(int slot);

    /// Saves the running game and calls back before it returns. The details are left to the caller, and until it has
    /// recorded them the old file is kept aside: a start before then puts it back.
    void Save(int slot, const SaveStateCompleted& callback);
    Status Delete(int slot);
    files::Written Copy(int from, int to);
    files::Written Move(int from, int to);

    std::string CurrentSaveLanguage() const;
    void SetCurrentSaveLanguage(const std::string& language);

    /// Without a recorded time, the file's last write stands in.
    std::int64_t GetSlotModifyTime(int slot);
    void SetSlotModifyTime(int slot, std::int64_t unixTime);
    /// Takes "dd/MM/yyyy HH:mm:ss" in UTC, and changes nothing when it cannot be read.
    Status SetSlotModifyTime(int slot, std::string_view dateTime);
    std::int64_t GetLastCloudSaveTimeOfslot(int slot);
    void SetLastCloudSaveTimeOfSlot(int slot, std::int64_t unixTime);
    std::string GetSlotLanguage(int slot);
    void SetSlotLanguage(int slot, std::string_view language);
    bool GetSlotCheatStatus(int slot);
    /// Only "true" reads as set.
    void SetSlotCheatStatus(int slot, std::string_view cheatStatus);
    int GetSlotPlaytime(int slot) const;
    void SetSlotPlaytime(int slot, int minutes);
    /// Records the details together with the digest of the file now in the slot, and puts them on disk. The file is
    /// then the slot's own: what `Save` kept aside goes. Without a file there is nothing to describe.
    Status RecordSlotDetails(int slot, const SlotDetails& details);

    /// Gives an under-age player, once, a copy of the saves made before their age was known.
    void CopyFolderSaveToSaveUnderage();
    /// The same copy, whatever the player's age.
    static void CopyFolderSaveToSaveUnderAge();
    /// Undoes what a kill left half done in either save folder: a save never recorded gives way to the file it
    /// replaced, and drafts go. Runs at start, before anything reads a slot.
    static void RecoverInterruptedSaves();

    // Displaced saves: copies of saves that had to give way to the cloud's.

    /// How many are kept for each slot.
    static constexpr int kBackupsPerSlot = 5;
    /// "N.sav.bak" for the newest, then "N.sav.bak.1" and so on to the oldest.
    files::Path GetBackupPath(int slot, int age);
    /// Keeps a copy of the slot's file as the newest backup, unless one already holds the same bytes. The oldest is
    /// dropped when all are taken.
    Status BackUp(int slot);

private:
    std::int64_t TimeOrLastWrite(std::string_view keyPrefix, int slot);
    /// Details recorded before digests were kept describe whatever file is there.
    bool DetailsDescribeFile(int slot);

    files::Path _rootPath;
};

/// Has the running game write its state to `path`, guarded as `files::WriteGuarded` says. The caller confirms the file.
Status SaveRunningGame(CorvaneManager* runtime, const files::Path& path, const files::IsConfirmed& isConfirmed = {});

} // namespace zarnok
