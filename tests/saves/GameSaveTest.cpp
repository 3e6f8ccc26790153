#include "platform/storage/Prefs.h"
#include "tests/saves/SavesFixture.h"

namespace zarnok {
namespace {

GameSave& Saves()
{
    return GameSave::Instance();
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

TEST(GameSave, BackupsKeepTheNewestDifferentSaves)
{
    for (int save = 1; save <= GameSave::kBackupsPerSlot + 2; ++save) {
        WriteSlot(0, fmt::format("save {}", save));
        ASSERT_TRUE(Saves().BackUp(0));
        ASSERT_TRUE(Saves().BackUp(0)) << "a save already kept is not kept twice";
    }
    EXPECT_FALSE(Saves().BackUp(1)) << "an empty slot has nothing to keep";

    std::vector<std::string> kept;
    for (int age = 0; age <= GameSave::kBackupsPerSlot; ++age)
        kept.push_back(Contents(Saves().GetBackupPath(0, age)));
    EXPECT_THAT(kept, testing::ElementsAre("save 7", "save 6", "save 5", "save 4", "save 3", ""));
    EXPECT_EQ(Saves().GetBackupPath(0, 0), files::DataFolder() / "Save" / "0.sav.bak");
}

TEST(GameSave, AChildGetsOneCopyOfTheEarlierSavesEvenAfterAnInterruptedOne)
{
    const files::Path& data = files::DataFolder();
    WriteFile(data / "Save/0.sav", "first");
    WriteFile(data / "Save/Bram.sav", "ram");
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
}

} // namespace
} // namespace zarnok
