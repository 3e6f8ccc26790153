#include "frame/utility/MyUtilities.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Prefs.h"
#include "saves/SaveGameUtils.h"
#include "tests/saves/SavesFixture.h"
#include "tests/support/FailingCalls.h"

#include <sys/syscall.h>

namespace zarnok {
namespace {

GameSave& Saves()
{
    return GameSave::Instance();
}

/// The slot's backups from the newest, one place past the oldest kept.
std::vector<std::string> Backups(int slot)
{
    std::vector<std::string> kept(GameSave::kBackupsPerSlot + 1);
    for (int age = 0; age <= GameSave::kBackupsPerSlot; ++age)
        kept[age] = Contents(Saves().GetBackupPath(slot, age));
    return kept;
}

TEST(GameSave, SlotNumbersOutOfRangeNameTheNearestSlot)
{
    for (const auto& [slot, name] : {std::pair{-5, "-1.sav"}, {-1, "-1.sav"}, {0, "0.sav"}, {2, "2.sav"}, {3, "2.sav"}})
        EXPECT_EQ(Saves().GetSlotPath(slot), files::DataFolder() / "Save" / name);
}

TEST(GameSave, AnEmptyFileIsNoSave)
{
    WriteSlot(0, "");
    WriteSlot(1, "abc");
    WriteSlot(GameSave::kOfflineSlot, "offline");

    EXPECT_FALSE(Saves().IsExist(0));
    EXPECT_EQ(Saves().GetSlotChecksum(0), "");
    EXPECT_EQ(Saves().GetSlotChecksum(1), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Saves().CountSave(), 1);
}

TEST(GameSave, TheFilesTimeStandsInUntilOneIsRecorded)
{
    using namespace std::chrono;
    WriteSlot(0, "save");
    last_write_time(Saves().GetSlotPath(0), file_clock::from_sys(sys_seconds(1'000'000'000s)));
    for (const char* stored : {"0", "rubbish"}) {
        prefs::SetString("Save_Savetime_0", stored);
        EXPECT_EQ(Saves().GetSlotModifyTime(0), 1'000'000'000'000);
    }

    int changes = 0;
    Saves().OnSaveUpdateTimeChanged.Add(nullptr, [&] { ++changes; });
    EXPECT_TRUE(Saves().SetSlotModifyTime(0, "02/01/1970 00:00:01"));
    EXPECT_FALSE(Saves().SetSlotModifyTime(0, "31/02/2020 00:00:00"));
    EXPECT_EQ(prefs::GetString("Save_Savetime_0"), "86401000");
    EXPECT_EQ(changes, 1);
}

// Without the lock, another window's library may be writing its draft and the slot now.
TEST(GameSave, AStartWithoutTheLockLeavesTheLibrarysDraftAndTheSlot)
{
    WriteSlot(0, "half of the new");
    ASSERT_TRUE(files::Replace(Saves().GetSlotPath(0).string() + ".rollback", "old"));
    ASSERT_TRUE(files::Replace(Saves().GetSlotPath(1).string() + ".part", "draft"));
    EXPECT_EXIT(
        {
            if (!FailSystemCall(SYS_flock, ENOLCK))
                std::_Exit(2);
            GameSave::RecoverInterruptedSaves();
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(Contents(Saves().GetSlotPath(0)), "half of the new");
    EXPECT_EQ(Contents(Saves().GetSlotPath(0).string() + ".rollback"), "old");
    EXPECT_EQ(Contents(Saves().GetSlotPath(1).string() + ".part"), "draft");
}

// Without the checksums no save can be told confirmed, so the start leaves the rollbacks for one that can read them.
TEST(GameSave, SettingsThatCannotBeReadPutNoRollbackBackOverAConfirmedSave)
{
    const files::Path slot = files::DataFolder() / "Save" / "0.sav";
    ASSERT_TRUE(files::Replace(slot, "new"));
    ASSERT_TRUE(files::Replace(slot.string() + ".rollback", "old"));
    const std::string checksum = *MyUtilities::HashMD5Hex(slot);
    ASSERT_TRUE(
        files::Replace(files::DataFolder() / "prefs.json", fmt::format(R"({{"Save_Checksum_0": "{}"}})", checksum)));

    // The settings are the first file that the recovery reads, three times.
    files::InjectFault({.count = 3, .error = EIO, .only = files::Operation::Read});
    GameSave::RecoverInterruptedSaves();
    files::InjectFault({.count = 0});

    EXPECT_TRUE(prefs::CouldNotRead());
    EXPECT_EQ(Contents(slot), "new");
    EXPECT_EQ(Contents(slot.string() + ".rollback"), "old");
    EXPECT_EQ(Contents(files::DataFolder() / "prefs.json"), fmt::format(R"({{"Save_Checksum_0": "{}"}})", checksum));
}

TEST(GameSave, DetailsAreReadStrictly)
{
    Saves().SetSlotLanguage(1, "");
    EXPECT_EQ(prefs::GetString("Save_Language_1"), "EN");
    Saves().SetSlotCheatStatus(1, "True");
    EXPECT_FALSE(Saves().GetSlotCheatStatus(1));
    Saves().SetSlotCheatStatus(1, "true");
    EXPECT_TRUE(Saves().GetSlotCheatStatus(1));
}

TEST(GameSave, AFailedSaveCopyOrMoveLeavesTheSlotWhole)
{
    WriteSlot(1, "old");
    std::optional<bool> saved;
    Saves().Save(1, [&](bool succeeded) { saved = succeeded; });
    EXPECT_EQ(saved, false) << "no game is running";
    EXPECT_FALSE(Saves().Copy(0, 1));
    EXPECT_FALSE(Saves().Move(0, 1));
    EXPECT_EQ(SlotContents(1), "old");

    EXPECT_TRUE(Saves().Copy(1, 1));
    EXPECT_TRUE(Saves().Move(1, 2));
    EXPECT_FALSE(Saves().IsExist(1));
    EXPECT_EQ(SlotContents(2), "old");
}

TEST(GameSave, AGuardedWriteGetsTheFileItselfAndPutsTheOldOneBackUnlessTheNewIsWhole)
{
    struct Case {
        const char* name;
        std::optional<std::string> old;
        std::optional<std::string> written;
        bool reported;
        bool kept;
    };
    const Case cases[] = {
        {"a whole save over an old one", "old", "new", true, true},
        {"a whole save into an empty slot", std::nullopt, "new", true, true},
        {"a failure that left a part", "old", "ne", false, false},
        {"a failure in an empty slot", std::nullopt, "ne", false, false},
        {"success, but an empty file", "old", "", true, false},
        {"success, but no file", std::nullopt, std::nullopt, true, false},
    };
    const files::Path path = Saves().GetSlotPath(0);
    const files::Path rollback = path.string() + ".rollback";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(files::Delete(path));
        if (test.old)
            WriteFile(path, *test.old);
        files::Path given;
        const Status status = files::WriteGuarded(path, [&](const files::Path& target) {
            given = target;
            EXPECT_TRUE(files::IsFile(rollback)) << "the old file is kept aside first";
            if (test.written)
                WriteFile(target, *test.written);
            return test.reported;
        });
        EXPECT_EQ(given, path);
        EXPECT_EQ(bool(status), test.kept);
        if (!test.kept) {
            EXPECT_EQ(files::IsFile(path), test.old.has_value());
            EXPECT_EQ(Contents(path), test.old.value_or(""));
            EXPECT_FALSE(files::IsFile(rollback));
            continue;
        }
        EXPECT_EQ(Contents(path), "new");
        // Not confirmed, the write is undone by the next start.
        EXPECT_TRUE(files::RollBack(path));
        EXPECT_EQ(files::IsFile(path), test.old.has_value());
        EXPECT_FALSE(files::IsFile(rollback));

        ASSERT_TRUE(
            files::WriteGuarded(path, [&](const files::Path& target) { return bool(files::Replace(target, "new")); }));
        EXPECT_TRUE(files::ConfirmWrite(path));
        EXPECT_TRUE(files::RollBack(path));
        EXPECT_EQ(Contents(path), "new");
    }
}

TEST(GameSave, ASaveWhoseDetailsCannotReachTheDiskIsUndoneAndFails)
{
    WriteSlot(0, "old");
    ASSERT_TRUE(Saves().RecordSlotDetails(0, {.saveTime = 5000, .language = "JP"}));
    const files::Path path = Saves().GetSlotPath(0);
    ASSERT_TRUE(
        files::WriteGuarded(path, [](const files::Path& target) { return bool(files::Replace(target, "new")); }));
    // Nothing can replace the preferences while a folder that holds something stands in their place.
    const files::Path store = files::DataFolder() / "prefs.json";
    std::filesystem::remove(store);
    std::filesystem::create_directories(store / "in-the-way");

    EXPECT_FALSE(Saves().RecordSlotDetails(0, {.saveTime = 6000, .language = "FR"}));
    EXPECT_EQ(SlotContents(0), "old");
    EXPECT_FALSE(files::IsFile(path.string() + ".rollback"));

    // The details of the save undone are not written later either: the file that came back keeps its own.
    std::filesystem::remove_all(store);
    ASSERT_TRUE(prefs::Save());
    EXPECT_EQ(PrefOnDisk("Save_Savetime_0"), "5000");
    EXPECT_EQ(PrefOnDisk("Save_Language_0"), "JP");
    EXPECT_EQ(Saves().GetSlotModifyTime(0), 5000);
    EXPECT_EQ(Saves().GetSlotLanguage(0), "JP");
}

// A rollback left beside a file that its details describe is only removed at the next start.
TEST(GameSave, ASaveWhoseDetailsReachedTheDiskStandsThoughItsRollbackCannotBeRemoved)
{
    WriteSlot(0, "old");
    const files::Path path = Saves().GetSlotPath(0);
    ASSERT_TRUE(
        files::WriteGuarded(path, [](const files::Path& target) { return bool(files::Replace(target, "new")); }));
    files::InjectFault({.error = EIO, .only = files::Operation::Unlink});

    EXPECT_TRUE(Saves().RecordSlotDetails(0, {.saveTime = 6000, .language = "FR"}));
    files::InjectFault({.count = 0});
    EXPECT_EQ(SlotContents(0), "new");
    EXPECT_EQ(PrefOnDisk("Save_Savetime_0"), "6000");

    GameSave::RecoverInterruptedSaves();
    EXPECT_EQ(SlotContents(0), "new");
    EXPECT_FALSE(files::IsFile(path.string() + ".rollback"));
}

// Details whose file stands but whose folder flush failed are written: the save is told as done, and its rollback goes
// for good, so that a power cut cannot put the old save back over the one that the player was told of.
TEST(GameSave, ASaveWhoseDetailsStandButMayNotBeDurableIsKept)
{
    WriteSlot(0, "old");
    const files::Path path = Saves().GetSlotPath(0);
    ASSERT_TRUE(
        files::WriteGuarded(path, [](const files::Path& target) { return bool(files::Replace(target, "new")); }));
    // The settings' own flush, then their folder's.
    files::InjectFault({.first = 2, .error = EIO, .only = files::Operation::Flush});

    EXPECT_TRUE(Saves().RecordSlotDetails(0, {.saveTime = 6000, .language = "FR"}));
    files::InjectFault({.count = 0});
    EXPECT_EQ(SlotContents(0), "new");
    EXPECT_EQ(PrefOnDisk("Save_Savetime_0"), "6000");
    EXPECT_FALSE(files::Exists(path.string() + ".rollback"));
}

TEST(GameSave, DetailsRecordedForAnotherFileAreNotBelieved)
{
    using namespace std::chrono;
    WriteSlot(0, "first");
    ASSERT_TRUE(Saves().RecordSlotDetails(0, {.saveTime = 5000, .language = "JP", .cheat = "true"}));
    EXPECT_EQ(PrefOnDisk("Save_Checksum_0"), Saves().GetSlotChecksum(0));
    EXPECT_EQ(Saves().GetSlotModifyTime(0), 5000);
    EXPECT_EQ(Saves().GetSlotLanguage(0), "JP");
    EXPECT_TRUE(Saves().GetSlotCheatStatus(0));

    // The file changed, but a kill came before its details.
    WriteSlot(0, "second");
    last_write_time(Saves().GetSlotPath(0), file_clock::from_sys(sys_seconds(1'000'000'000s)));
    EXPECT_EQ(Saves().GetSlotModifyTime(0), 1'000'000'000'000);
    EXPECT_EQ(Saves().GetSlotLanguage(0), "EN");
    EXPECT_FALSE(Saves().GetSlotCheatStatus(0));

    // A cell without a cheat mark keeps the mark of the same file only.
    ASSERT_TRUE(Saves().RecordSlotDetails(0, {.saveTime = 6000, .language = "FR"}));
    EXPECT_FALSE(Saves().GetSlotCheatStatus(0));
    ASSERT_TRUE(Saves().RecordSlotDetails(0, {.saveTime = 6000, .language = "FR", .cheat = "true"}));
    ASSERT_TRUE(Saves().RecordSlotDetails(0, {.saveTime = 7000, .language = "FR"}));
    EXPECT_TRUE(Saves().GetSlotCheatStatus(0));
    EXPECT_EQ(Saves().GetSlotModifyTime(0), 7000);
    EXPECT_EQ(Saves().GetSlotLanguage(0), "FR");
}

TEST(GameSave, BackupsKeepTheNewestDifferentSaves)
{
    for (int save = 1; save <= GameSave::kBackupsPerSlot + 2; ++save) {
        WriteSlot(0, fmt::format("save {}", save));
        ASSERT_TRUE(Saves().BackUp(0));
        ASSERT_TRUE(Saves().BackUp(0)) << "a save already kept is not kept twice";
    }
    EXPECT_FALSE(Saves().BackUp(1)) << "an empty slot has nothing to keep";

    EXPECT_THAT(Backups(0), testing::ElementsAre("save 7", "save 6", "save 5", "save 4", "save 3", ""));
    EXPECT_EQ(Saves().GetBackupPath(0, 0), files::DataFolder() / "Save" / "0.sav.bak");
}

TEST(GameSave, ABackupDoneAgainAfterAKillInItsRotationDropsOnlyTheOldest)
{
    const std::vector<std::string> older = {"save 5", "save 4", "save 3", "save 2", "save 1"};
    // Each place the rotation may have been cut off at: the backup there had moved one place older.
    for (int moved = 1; moved < GameSave::kBackupsPerSlot; ++moved) {
        SCOPED_TRACE(moved);
        for (int age = 0; age < GameSave::kBackupsPerSlot; ++age)
            WriteFile(Saves().GetBackupPath(0, age), older[age]);
        for (int age = GameSave::kBackupsPerSlot - 1; age > GameSave::kBackupsPerSlot - 1 - moved; --age)
            ASSERT_TRUE(files::Move(Saves().GetBackupPath(0, age - 1), Saves().GetBackupPath(0, age)));
        WriteSlot(0, "save 6");

        ASSERT_TRUE(Saves().BackUp(0));
        EXPECT_THAT(Backups(0), testing::ElementsAre("save 6", "save 5", "save 4", "save 3", "save 2", ""));
    }
}

TEST(GameSave, AChildGetsOneCopyOfTheEarlierSavesEvenAfterAnInterruptedOne)
{
    const files::Path& data = files::DataFolder();
    WriteFile(data / "Save/0.sav", "first");
    WriteFile(data / "Save/Bram.sav", "ram");
    for (const char* other : {"0.sav.bak", "0.sav.rollback", "1.sav.part", "1.sav.4-2.tmp", "+1.sav", "x.sav"})
        WriteFile(data / "Save" / other, "not a save");
    Saves().CopyFolderSaveToSaveUnderage();
    EXPECT_FALSE(files::IsFolder(data / "Save_Underage")) << "an adult needs none";

    AccountManager::SetUserAge(9);
    WriteFile(data / "Save/2.sav", "third");
    WriteFile(data / "Save_Underage.unfinished", "");
    WriteSlot(2, "the child's own");
    Saves().CopyFolderSaveToSaveUnderage();
    WriteFile(data / "Save/1.sav", "made since");
    Saves().CopyFolderSaveToSaveUnderage();

    EXPECT_EQ(Saves().RootPath(), data / "Save_Underage");
    EXPECT_EQ(SlotContents(0), "first");
    EXPECT_EQ(Contents(Saves().GetBramSlotPath()), "ram");
    EXPECT_FALSE(Saves().IsExist(1));
    EXPECT_EQ(SlotContents(2), "the child's own");
    EXPECT_EQ(SaveGameUtils::ListFiles(data / "Save_Underage")->size(), 3u) << "slot files and the backup RAM only";
}

TEST(GameSave, AChildWhoseAgeIsLearntBeforeTheSlotsAreFirstReadStillGetsTheEarlierSaves)
{
    // The consent flow may learn the age after the start's copy, and the menu then reads the slots first.
    WriteFile(files::DataFolder() / "Save/0.sav", "first");
    AccountManager::SetUserAge(9);

    EXPECT_EQ(SlotContents(0), "first");
    Saves().CopyFolderSaveToSaveUnderage();
    EXPECT_EQ(SlotContents(0), "first");
}

// A folder flush that fails leaves each copy standing, so the copy goes on, and its marker goes once they are flushed.
TEST(GameSave, AChildsCopyGoesOnPastAFolderFlushThatFailed)
{
    const files::Path& data = files::DataFolder();
    WriteFile(data / "Save/0.sav", "first");
    WriteFile(data / "Save/Bram.sav", "ram");
    AccountManager::SetUserAge(9);
    // The flushes of the marker and its folder, of the new folder, then of the first copy and its folder.
    for (const long failed : {2, 5}) {
        SCOPED_TRACE(failed);
        ASSERT_TRUE(files::Delete(data / "Save_Underage"));
        files::InjectFault({.first = failed, .error = EIO, .only = files::Operation::Flush});
        GameSave::CopyFolderSaveToSaveUnderAge();
        files::InjectFault({.count = 0});
        EXPECT_EQ(Contents(data / "Save_Underage/0.sav"), "first");
        EXPECT_EQ(Contents(data / "Save_Underage/Bram.sav"), "ram");
        EXPECT_FALSE(files::Exists(data / "Save_Underage.unfinished"));
    }
}

} // namespace
} // namespace zarnok
