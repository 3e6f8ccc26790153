#include "saves/GameSave.h"

#include "backend/AccountManager.h"
#include "backend/Records.h"
#include "emulator/CorvaneManager.h"
#include "frame/utility/MyUtilities.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Prefs.h"
#include "saves/SaveGameUtils.h"

#include <algorithm>
#include <ranges>

namespace zarnok {
namespace {

constexpr std::string_view kFolder = "Save";
constexpr std::string_view kUnderageFolder = "Save_Underage";

constexpr std::string_view kTimeKey = "Save_Savetime_";
constexpr std::string_view kLanguageKey = "Save_Language_";
constexpr std::string_view kCheatKey = "Save_Cheat_";
constexpr std::string_view kPlaytimeKey = "Save_Playtime_";
constexpr std::string_view kChecksumKey = "Save_Checksum_";
constexpr std::string_view kCloudTimeKey = "key_last_cloud_save_time_";
constexpr std::string_view kDefaultLanguage = "EN";

/// What the library, or an earlier release of the app, drafts a slot file as.
constexpr std::string_view kLibraryDraft = ".sav.part";

std::string Key(std::string_view prefix, int slot)
{
    return fmt::format("{}{}", prefix, slot);
}

/// A slot file, "N.sav", or the backup RAM: nothing else of the save folder is a save.
bool IsSaveFile(const files::Path& path)
{
    const std::string name = path.filename().string();
    if (name == "Bram.sav")
        return true;
    const auto number = strings::ParseInt(path.stem().string());
    return path.extension() == ".sav" && number && name == fmt::format("{}.sav", *number);
}

/// The details of the slot name this very file: its save was recorded, so a rollback beside it is left over.
bool IsDescribed(const files::Path& slotFile)
{
    const auto slot = strings::ParseInt(slotFile.stem().string());
    const std::string described = slot ? prefs::GetString(Key(kChecksumKey, *slot)) : "";
    const auto checksum = described.empty() ? std::nullopt : MyUtilities::HashMD5Hex(slotFile);
    return checksum && strings::EqualsIgnoreCase(described, *checksum);
}

/// `marker` exists for as long as the copy is unfinished. What the target already holds is newer, and stays.
Status CopyMissingFiles(const files::Path& source, const files::Path& target, const files::Path& marker)
{
    // A marker that stands will do: the flush of the new folder beside it makes it durable, or it was there already.
    if (Status marked = files::Replace(marker, "").Stands(); !marked)
        return marked;
    if (Status created = files::CreateFolder(target); !created)
        return created;
    const auto paths = SaveGameUtils::ListFiles(source);
    if (!paths)
        return paths.error();
    bool durable = true;
    for (const files::Path& path : *paths | std::views::filter(IsSaveFile)) {
        const files::Path copy = target / path.filename();
        const files::Written copied = files::IsFile(copy) ? files::Written(Ok) : files::Copy(path, copy);
        if (!copied.Done())
            return copied;
        durable = durable && bool(copied);
    }
    // The copies stand for this run. Until a flush of their folder succeeds a power cut may take them, and then only
    // the marker has the next start make them again.
    if (!durable)
        if (Status flushed = files::Flush(target); !flushed)
            return flushed;
    return files::Delete(marker);
}

} // namespace

GameSave& GameSave::Instance()
{
    static GameSave instance;
    return instance;
}

int GameSave::totalSlot()
{
    return GameConfigs::numberRomInBundle * kSlotsPerGame;
}

int GameSave::SlotOfCurrentGame(int index)
{
    return GameConfigs::indexGame() * kSlotsPerGame + index;
}

const files::Path& GameSave::RootPath()
{
    if (_rootPath.empty()) {
        const bool underage = AccountManager::IsUnderage();
        // The age may be learnt after the start's copy; an empty folder made here would pass for a finished one.
        if (underage)
            CopyFolderSaveToSaveUnderAge();
        _rootPath = files::DataFolder() / (underage ? kUnderageFolder : kFolder);
        if (Status created = files::CreateFolder(_rootPath); !created)
            Warn("{}", created.error().message);
    }
    return _rootPath;
}

files::Path GameSave::GetSlotPath(int slot)
{
    return RootPath() / fmt::format("{}.sav", std::clamp(slot, kOfflineSlot, totalSlot() - 1));
}

files::Path GameSave::GetBramSlotPath()
{
    return RootPath() / "Bram.sav";
}

bool GameSave::IsExist(int slot)
{
    return SaveGameUtils::GetFileSize(GetSlotPath(slot)).value_or(0) > 0;
}

int GameSave::CountSave()
{
    int count = 0;
    for (int index = 0; index < kSlotsPerGame; ++index)
        count += IsExist(SlotOfCurrentGame(index));
    return count;
}

std::string GameSave::GetSlotChecksum(int slot)
{
    return IsExist(slot) ? MyUtilities::HashMD5Hex(GetSlotPath(slot)).value_or("") : "";
}

void GameSave::Save(int slot, const SaveStateCompleted& callback)
{
    const Status saved = SaveRunningGame(World::Find<CorvaneManager>(), GetSlotPath(slot), IsDescribed);
    if (!saved)
        Warn("{}", saved.error().message);
    if (callback)
        callback(bool(saved));
}

Status GameSave::Delete(int slot)
{
    return files::Delete(GetSlotPath(slot));
}

files::Written GameSave::Copy(int from, int to)
{
    return files::Copy(GetSlotPath(from), GetSlotPath(to));
}

files::Written GameSave::Move(int from, int to)
{
    return files::Move(GetSlotPath(from), GetSlotPath(to));
}

std::string GameSave::CurrentSaveLanguage() const
{
    return GameConfigs::ROMLanguageCode();
}

void GameSave::SetCurrentSaveLanguage(const std::string& language)
{
    GameConfigs::SetROMLanguageCode(language);
}

std::int64_t GameSave::GetSlotModifyTime(int slot)
{
    return TimeOrLastWrite(kTimeKey, slot);
}

void GameSave::SetSlotModifyTime(int slot, std::int64_t unixTime)
{
    prefs::SetString(Key(kTimeKey, slot), std::to_string(unixTime));
    OnSaveUpdateTimeChanged();
}

Status GameSave::SetSlotModifyTime(int slot, std::string_view dateTime)
{
    const auto time = ParseBackendDate(dateTime);
    if (!time)
        return Error{fmt::format("the date of save slot {} cannot be read", slot)};
    SetSlotModifyTime(slot, *time);
    return Ok;
}

std::int64_t GameSave::GetLastCloudSaveTimeOfslot(int slot)
{
    return TimeOrLastWrite(kCloudTimeKey, slot);
}

void GameSave::SetLastCloudSaveTimeOfSlot(int slot, std::int64_t unixTime)
{
    prefs::SetString(Key(kCloudTimeKey, slot), std::to_string(unixTime));
}

std::int64_t GameSave::TimeOrLastWrite(std::string_view keyPrefix, int slot)
{
    const std::int64_t recorded = strings::ParseInt64(prefs::GetString(Key(keyPrefix, slot))).value_or(0);
    return recorded != 0 && (keyPrefix != kTimeKey || DetailsDescribeFile(slot))
               ? recorded
               : SaveGameUtils::GetFileModifyDate(GetSlotPath(slot)).value_or(0);
}

bool GameSave::DetailsDescribeFile(int slot)
{
    const std::string described = prefs::GetString(Key(kChecksumKey, slot));
    return described.empty() || strings::EqualsIgnoreCase(described, GetSlotChecksum(slot));
}

std::string GameSave::GetSlotLanguage(int slot)
{
    return DetailsDescribeFile(slot) ? prefs::GetString(Key(kLanguageKey, slot), kDefaultLanguage)
                                     : std::string(kDefaultLanguage);
}

void GameSave::SetSlotLanguage(int slot, std::string_view language)
{
    prefs::SetString(Key(kLanguageKey, slot), language.empty() ? kDefaultLanguage : language);
}

bool GameSave::GetSlotCheatStatus(int slot)
{
    return prefs::GetString(Key(kCheatKey, slot)) == "true" && DetailsDescribeFile(slot);
}

void GameSave::SetSlotCheatStatus(int slot, std::string_view cheatStatus)
{
    prefs::SetString(Key(kCheatKey, slot), cheatStatus);
}

int GameSave::GetSlotPlaytime(int slot) const
{
    return prefs::GetInt(Key(kPlaytimeKey, slot));
}

void GameSave::SetSlotPlaytime(int slot, int minutes)
{
    prefs::SetInt(Key(kPlaytimeKey, slot), minutes);
}

Status GameSave::RecordSlotDetails(int slot, const SlotDetails& details)
{
    const std::string checksum = GetSlotChecksum(slot);
    if (checksum.empty())
        return Error{fmt::format("save slot {} holds no save to describe", slot)};
    const std::string described = prefs::GetString(Key(kChecksumKey, slot));
    // All or nothing: details that do not reach the disk must not reach it later with some other write either.
    const files::Outcome recorded = prefs::Commit([&] {
        if (details.cheat)
            SetSlotCheatStatus(slot, *details.cheat);
        else if (!described.empty() && !strings::EqualsIgnoreCase(described, checksum))
            SetSlotCheatStatus(slot, "false");
        SetSlotLanguage(slot, details.language);
        prefs::SetString(Key(kTimeKey, slot), std::to_string(details.saveTime));
        prefs::SetString(Key(kChecksumKey, slot), checksum);
    });
    // The file is confirmed only once what describes it is on disk. Otherwise a kill would undo a save told as done,
    // so it is undone now and told as failed.
    if (!files::Done(recorded)) {
        if (Status restored = files::RollBack(GetSlotPath(slot)); !restored)
            Warn("{}", restored.error().message);
        return Error{fmt::format("the details of save slot {} could not be written", slot)};
    }
    // With its details on disk the save stands, for a start removes a rollback beside a file they describe. Details
    // that the disk did not confirm may be lost to a power cut, and then only the rollback's flushed removal keeps the
    // save: the player has been told that it may not outlast one.
    const auto by = recorded == files::Outcome::Durable ? files::ConfirmedBy::Record : files::ConfirmedBy::RollbackGone;
    if (Status confirmed = files::ConfirmWrite(GetSlotPath(slot), by); !confirmed)
        Warn("{}", confirmed.error().message);
    OnSaveUpdateTimeChanged();
    return Ok;
}

void GameSave::CopyFolderSaveToSaveUnderage()
{
    if (AccountManager::IsUnderage())
        CopyFolderSaveToSaveUnderAge();
}

void GameSave::CopyFolderSaveToSaveUnderAge()
{
    const files::Path source = files::DataFolder() / kFolder;
    const files::Path target = files::DataFolder() / kUnderageFolder;
    const files::Path marker = target.string() + ".unfinished";
    const bool done = files::IsFolder(target) && !files::IsFile(marker);
    if (done || !files::IsFolder(source))
        return;
    if (Status copied = CopyMissingFiles(source, target, marker); !copied)
        Warn("{}", copied.error().message);
}

void GameSave::RecoverInterruptedSaves()
{
    for (const std::string_view name : {kFolder, kUnderageFolder}) {
        const files::Path folder = files::DataFolder() / name;
        // Without the checksums no save can be told confirmed, and a rollback put back over a confirmed one would lose
        // it. The rollbacks wait, as they stand, for a start that can read them.
        if (prefs::CouldNotRead())
            Warn("the settings could not be read, so the saves in {} are left as they stand", folder.string());
        else
            files::RecoverGuardedWrites(folder, IsDescribed);
        // The library's drafts too may be another window's while the folder is not locked.
        if (!files::OwnsDataFolder())
            continue;
        const auto paths = SaveGameUtils::ListFiles(folder);
        for (const files::Path& path : paths ? *paths : std::vector<files::Path>())
            if (path.filename().string().ends_with(kLibraryDraft))
                if (Status deleted = files::Delete(path); !deleted)
                    Warn("{}", deleted.error().message);
    }
}

Status SaveRunningGame(CorvaneManager* runtime, const files::Path& path, const files::IsConfirmed& isConfirmed)
{
    if (Status folder = files::CreateFolder(path.parent_path()); !folder)
        return folder;
    const auto write = [runtime](const files::Path& target) {
        bool written = false;
        if (runtime)
            runtime->SaveGame(target, [&](bool succeeded) { written = succeeded; });
        return written;
    };
    return files::WriteGuarded(path, write, isConfirmed);
}

// Displaced saves

files::Path GameSave::GetBackupPath(int slot, int age)
{
    const std::string path = GetSlotPath(slot).string() + ".bak";
    return age == 0 ? path : fmt::format("{}.{}", path, age);
}

Status GameSave::BackUp(int slot)
{
    const std::string checksum = GetSlotChecksum(slot);
    if (checksum.empty())
        return Error{fmt::format("save slot {} cannot be read", slot)};
    for (int age = 0; age < kBackupsPerSlot; ++age)
        if (MyUtilities::HashMD5Hex(GetBackupPath(slot, age)).value_or("") == checksum)
            return Ok;
    // The backups below the first free place each move one place older, from there down, and the oldest goes only
    // when no place is free. A rotation cut off by a kill left its free place lower down, so doing it again moves
    // only the backups that it had not moved yet, and drops none.
    int free = 0;
    while (free < kBackupsPerSlot - 1 && files::IsFile(GetBackupPath(slot, free)))
        ++free;
    // A backup that stands is kept, though its folder's flush failed: what replaces the slot next flushes that folder,
    // and a power cut that takes the backup's name takes that change with it.
    for (int age = free; age > 0; --age)
        if (Status moved = files::Move(GetBackupPath(slot, age - 1), GetBackupPath(slot, age)).Stands(); !moved)
            return moved;
    return files::Copy(GetSlotPath(slot), GetBackupPath(slot, 0)).Stands();
}

} // namespace zarnok
