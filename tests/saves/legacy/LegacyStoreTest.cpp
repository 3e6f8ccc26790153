/*
 * Exercises the old save layout, its packed files, and the two managers that keep numbered slots
 * in step with the cloud. Most tests put files into slots and sync them up, then change the files
 * or the recorded dates, restart the managers and sync again to see which side won. The slot
 * files, the upload dates in the preferences and the cells on the test server outlive a restart,
 * so a test removes or rewrites them itself to stage a new device or a conflict.
 */
#include "emulator/CorvaneManager.h"
#include "platform/codec/Gzip.h"
#include "platform/graphics/Pixels.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "saves/legacy/CloudSaveManager.h"
#include "saves/legacy/Compressor.h"
#include "saves/legacy/SavePaths.h"
#include "tests/saves/SavesFixture.h"

#include <sstream>

namespace zarnok {
namespace {

using enum CloudSaveManager::CloudSaveError;
using testing::ElementsAre;

TEST(LegacyFiles, PathsFollowTheOldLayout)
{
    using namespace SaveGameUtils;
    const files::Path game = files::DataFolder() / "save/murrel";
    EXPECT_EQ(SaveManager::PathOfSlot(2), game / "2/2.sav");
    EXPECT_EQ(GetFullFilePath("a.sav.gz", RomIndex::Murrel), game / "a.sav.gz");

    for (const char* name : {"top.sav", "top.png", "1/1.sav"})
        WriteFile(game / name, "x");
    // Of the three files only one is listed: top.png has another ending, and 1/1.sav lies in a
    // subfolder.
    EXPECT_THAT(*GetSaveFilesPath(RomIndex::Murrel), ElementsAre(game / "top.sav"));
}

TEST(LegacyFiles, UnpackingStripsOnlyTheLastEndingAndNeverSpoilsTheTarget)
{
    // The folder's name ends in .gz as well, so a path cut at the first such ending would miss the
    // save.
    const files::Path save = files::DataFolder() / "old.gz/0.sav";
    const files::Path packed = Compressor::PackedPath(save);
    WriteFile(save, "first");
    ASSERT_TRUE(Compressor::Compress(save));
    // The save is changed after packing, so reading "first" again shows that unpacking really
    // replaced it.
    WriteFile(save, "second");
    ASSERT_TRUE(Compressor::Decompress(packed));
    EXPECT_EQ(Contents(save), "first");

    const std::string whole = gzip::Compress("third");
    // The first sample lacks the four bytes at the end of a gzip file that give the unpacked
    // length, so its data unpacks in full and only the missing end betrays it. The others are no
    // gzip at all and an empty file.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 4), std::string("<html>"), std::string()}) {
        WriteFile(packed, damaged);
        EXPECT_FALSE(Compressor::Decompress(packed));
    }
    EXPECT_FALSE(Compressor::Decompress(save));
    EXPECT_EQ(Contents(save), "first");

    std::istringstream input(std::string(10'000, 'x'));
    std::ostringstream output;
    Compressor::CopyTo(input, output);
    EXPECT_EQ(output.str(), input.str());
}

class LegacyStore : public SavesFixture {
protected:
    // The base constructor has already started the app, so the managers join a running world.
    LegacyStore() { Restart(); }

    /// The two managers start anew, knowing only the preferences.
    void Restart()
    {
        // There is nothing to destroy on the first call, which comes from the constructor.
        if (managers)
            managers->Destroy();
        RunFrames(1);
        managers = &World::CreateRoot("LegacySaves");
        managers->Add<SaveManager>();
        managers->Add<CloudSaveManager>();
    }

    static SaveManager& Slots() { return *SaveManager::instance(); }

    static void Adopt(int slot, std::string_view bytes)
    {
        // AdoptSlotFile is given no bytes, so the file must be in place before the call.
        WriteFile(SaveManager::PathOfSlot(slot), bytes);
        Slots().AdoptSlotFile(slot);
    }

    /// Nothing for a success.
    static std::optional<CloudSaveManager::CloudSaveError> Sync()
    {
        // The outer optional says that an answer has come, the inner one holds the error. On
        // success emplace() makes an outer value with nothing inside; assigning nullopt would
        // leave the outer one empty, and Await would go on waiting.
        Outcome<std::optional<CloudSaveManager::CloudSaveError>> sync;
        CloudSaveManager::instance()->SyncSaves([&] { sync.value.emplace(); }, sync.Succeed());
        return sync.Await().value.value();
    }

    static bool SaveToCloud(int slot)
    {
        Outcome<bool> save;
        CloudSaveManager::instance()->SaveToCloud(slot, save.Succeed(), {});
        return save.Await().value.value();
    }

    Ref<Object> managers;
};

TEST_F(LegacyStore, ASaveMakesTheRoundTripThroughTheCloud)
{
    EXPECT_EQ(Sync(), SDK_NOT_AUTHENTICATED);
    SignIn();
    EXPECT_EQ(Sync(), std::nullopt);
    StartPausedGame();
    ASSERT_TRUE(SaveToCloud(0));
    // The second upload has to reuse the first one's cell, or the count of saves after the restore
    // would be 2.
    ASSERT_TRUE(SaveToCloud(0));
    const std::string saved = Contents(SaveManager::PathOfSlot(0));

    // With both the files and the dates gone, the next sync can take the save only from the cloud,
    // as on a new device.
    ASSERT_TRUE(files::Delete(SaveGameUtils::SaveDir()));
    prefs::DeleteKey("cloud_save_upload_date");
    Restart();
    ASSERT_EQ(Sync(), std::nullopt);
    EXPECT_EQ(Slots().NumberOfSaves(), 1);
    EXPECT_EQ(Contents(Slots().SlotFilePaths()[0]), saved);
    EXPECT_TRUE(World::Find<CorvaneManager>()->LoadGame(Slots().SlotFilePaths()[0]));
}

TEST_F(LegacyStore, TheLaterDateWins)
{
    SignIn();
    for (int slot : {0, 1, 2})
        Adopt(slot, fmt::format("cloud {}", slot));
    ASSERT_EQ(Sync(), std::nullopt);

    for (int slot : {0, 1, 2})
        Adopt(slot, fmt::format("local {}", slot));
    const std::string same = SaveManager::ReadSlotTexts("cloud_save_upload_date")[2];
    // One line for each slot. Slot 0 is older than its cell and takes the cloud's save, slot 1 is
    // later and uploads its own, and slot 2 has an equal date, so nothing moves.
    prefs::SetString("cloud_save_upload_date", "01/01/2001 00:00:00\n01/01/2999 00:00:00\n" + same);
    Restart();
    ASSERT_EQ(Sync(), std::nullopt);
    EXPECT_EQ(Contents(SaveManager::PathOfSlot(0)), "cloud 0");
    EXPECT_EQ(Contents(SaveManager::PathOfSlot(2)), "local 2");

    // Without dates every slot downloads, which shows what the cloud holds: slot 1's upload
    // arrived, and slot 2's cell still has its first bytes.
    prefs::DeleteKey("cloud_save_upload_date");
    Restart();
    ASSERT_EQ(Sync(), std::nullopt);
    EXPECT_EQ(Contents(SaveManager::PathOfSlot(1)), "local 1");
    EXPECT_EQ(Contents(SaveManager::PathOfSlot(2)), "cloud 2");
}

// A transfer that fails is never done, so the wait for it ends as a time-out would.
TEST_F(LegacyStore, ABadTransferEndsInTheTimeOutAndChangesNeitherSlotNorDate)
{
    SignIn();
    Adopt(0, "the save in the cloud");
    // The fault serves one request, so the first sync fails in its upload and the second puts the
    // save in the cloud.
    server.AddFault({.match = "saveGameCell", .kind = "fail", .times = 1});
    EXPECT_EQ(Sync(), DOWNLOAD_TIMEOUT);
    ASSERT_EQ(Sync(), std::nullopt);

    Adopt(0, "local");
    prefs::DeleteKey("cloud_save_upload_date");
    Restart();
    for (const auto& [request, kind, error] : {std::tuple{"getGameCellByGameData", "fail", CANT_GET_CELL_LIST},
                                               {"/storage/objects", "fail", DOWNLOAD_TIMEOUT},
                                               {"/storage/objects", "corrupt", DOWNLOAD_TIMEOUT},
                                               {"/storage/objects", "stall", DOWNLOAD_TIMEOUT}}) {
        server.AddFault({.match = request, .kind = kind, .times = 1});
        EXPECT_EQ(Sync(), error) << kind;
        EXPECT_EQ(Contents(SaveManager::PathOfSlot(0)), "local");
        // The date must stay absent for the next pass too, since that is what makes the slot try
        // its download again.
        EXPECT_FALSE(prefs::HasKey("cloud_save_upload_date"));
    }
}

TEST_F(LegacyStore, TheSlotsTravelAtOnceButMakeTheirNewCellsInTheirOrder)
{
    SignIn();
    Adopt(0, "cloud 0");
    ASSERT_EQ(Sync(), std::nullopt);
    // Slot 0 now has a cell but no file and must download, while slots 1 and 2 have files but no
    // cells.
    ASSERT_TRUE(Slots().DeleteSlot(0));
    Adopt(1, "local 1");
    Adopt(2, "local 2");

    // Slot 1's new cell stalls: slot 0's download goes on beside it, and slot 2 waits for its turn.
    server.AddFault({.match = "createGameCell", .kind = "stall", .times = 1});
    EXPECT_EQ(Sync(), DOWNLOAD_TIMEOUT);
    EXPECT_EQ(Contents(SaveManager::PathOfSlot(0)), "cloud 0");
    // The log counts from the start of the test: one request for slot 0 in the first sync and one
    // for slot 1 now. A third would mean that slot 2 had not waited.
    EXPECT_EQ(server.Requests("createGameCell").size(), 2u);
    server.Heal();
    // The uploads go on after the sync has reported its time-out. Three are slot 0's from the
    // first sync and those of slots 1 and 2.
    ASSERT_TRUE(RunUntil([&] { return server.Requests("saveGameCell").size() == 3; }));
    // Work still under way could otherwise touch the files or dates after they are deleted below.
    ASSERT_TRUE(RunUntil([] { return !mainthread::WorkInFlight::Any(); }));

    ASSERT_TRUE(files::Delete(SaveGameUtils::SaveDir()));
    prefs::DeleteKey("cloud_save_upload_date");
    Restart();
    ASSERT_EQ(Sync(), std::nullopt);
    for (int slot : {0, 1, 2})
        EXPECT_EQ(Contents(SaveManager::PathOfSlot(slot)), slot ? fmt::format("local {}", slot) : "cloud 0");

    // Slot 0's upload stalls, and slot 2's download still arrives.
    ASSERT_TRUE(Slots().DeleteSlot(2));
    auto dates = SaveManager::ReadSlotTexts("cloud_save_upload_date");
    // Later than the cloud's date, so slot 0 uploads while the deleted slot 2 downloads.
    dates[0] = "01/01/2999 00:00:00";
    prefs::SetString("cloud_save_upload_date", SaveGameUtils::StringArraySerialize(dates));
    Restart();
    server.AddFault({.match = "saveGameCell", .kind = "stall", .times = 1});
    EXPECT_EQ(Sync(), DOWNLOAD_TIMEOUT);
    EXPECT_EQ(Contents(SaveManager::PathOfSlot(2)), "local 2");
    server.Heal();
}

TEST_F(LegacyStore, AnOldSaveAndItsPictureGoOnlyAfterANewSaveIsWritten)
{
    SignIn();
    Adopt(0, "first");
    Adopt(2, "old");
    const files::Path save = SaveManager::PathOfSlot(2);
    const files::Path picture = files::Path(save).replace_extension(".png");
    // An empty slot keeps its line, so slots 0 and 2 are parted by two line breaks.
    EXPECT_EQ(prefs::GetString("slots_key"), SaveManager::PathOfSlot(0).string() + "\n\n" + save.string());
    EXPECT_FALSE(SaveToCloud(2)) << "no game is running";
    EXPECT_EQ(Contents(save), "old");

    StartPausedGame();
    ASSERT_TRUE(Slots().SaveScreenshot(save));
    const auto pixels = Pixels::Decode(Contents(picture));
    ASSERT_TRUE(pixels);
    // The same colour byte of pixel 1000 on both sides: the decoded picture has four bytes to a
    // pixel, giving index 4002, and the raw image three, giving 3002.
    EXPECT_EQ(pixels->rgba[4 * 1000 + 2], std::to_integer<int>(Slots().corvaneManager->GetRawImgData()[3 * 1000 + 2]));

    // The upload is refused after the new save has been written, so the call fails and yet the old
    // save and its picture are gone.
    server.AddFault({"saveGameCell", "refuse"});
    EXPECT_FALSE(SaveToCloud(2));
    EXPECT_NE(Contents(save), "old");
    EXPECT_FALSE(files::IsFile(picture));
    EXPECT_TRUE(Slots().DeleteSlot(2));
    EXPECT_EQ(Slots().FilepathToSlot(save), -1);
}

TEST_F(LegacyStore, TheDevelopersPanelUploadsListsAndDownloads)
{
    ASSERT_TRUE(Drive("open Test\nexpect disabled BtnList\ntap Close\nexpect no dialog"));
    SignIn();
    const files::Path& folder = files::DataFolder();
    WriteFile(folder / "up", "bytes");
    ASSERT_TRUE(Drive(fmt::format("open Test\ntap Upload/Path\ntype {}/up\ntap BtnUpload", folder.string())));
    // A logged request may still be unanswered, so the wait also needs all work to have ended
    // before the cells are listed.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("saveGameCell").empty() && !mainthread::WorkInFlight::Any(); }));

    const std::string id = server.Requests("saveGameCell")[0].params.at("gameCellId");
    ASSERT_TRUE(Drive(fmt::format(R"(
        tap BtnList
        expect text ID: {0}
        expect text IsSynched: True
        tap Download/CellId
        type {0}
        tap Download/Path
        type {1}/down
        tap BtnDownload)",
                                  id, folder.string())));
    // A file that is not there yet reads as empty, so the wait simply goes on until the whole
    // download has arrived.
    EXPECT_TRUE(RunUntil([&] { return Contents(folder / "down") == "bytes"; }));
}

} // namespace
} // namespace zarnok
