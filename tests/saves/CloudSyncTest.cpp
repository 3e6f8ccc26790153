/*
 * Runs synchronisations between the device's save slots and the cells of a test server, and checks
 * what ends up in slots, backups, cells and preferences. A test puts saves on either side, sets
 * the faults that are to hit the coming requests, starts the sync and awaits its result. Cells
 * serve slots in the order of their creation, so the order of the PutInCloud calls decides which
 * slot a save belongs to. The rule behind the cases is that the cloud wins, except over a save
 * made here that has not reached its unchanged cell, and that a save found in no cell is backed up
 * before it is replaced.
 */
#include "emulator/CorvaneManager.h"
#include "frame/utility/MyTime.h"
#include "platform/codec/Digest.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Prefs.h"
#include "tests/saves/SavesFixture.h"

namespace zarnok {
namespace {

using enum CloudSaves::ESaveSyncingError;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CloudSync : public SavesFixture {
protected:
    void SetUp() override { SignIn(); }

    // Puts a handwritten list in place of the server's own, for cells with an odd date or
    // category. Call it before the sync that is to read the list.
    void AnswerListWith(const Json& cells)
    {
        server.AddFault({"cells/data", "reply", json::Write({{"status", 200}, {"data", cells}})});
    }
};

TEST_F(CloudSync, TheCloudWinsAndWhatNoCellHoldsIsBackedUp)
{
    PutInCloud("first");
    PutInCloud("second");
    WriteSlot(0, "only here");
    // This save sits in the wrong slot, but cell 0 holds the same bytes. Slot 1 is therefore
    // replaced by "second" without a backup, unlike slots 0 and 2, whose saves exist nowhere else.
    WriteSlot(1, "first");
    WriteSlot(2, "also only here");
    WriteSlot(GameSave::kOfflineSlot, "offline");

    StartSync();
    ASSERT_EQ(AwaitSync(), NONE);

    EXPECT_EQ(SlotContents(0), "first");
    EXPECT_EQ(SlotContents(1), "second");
    // No third cell exists, so the slot is emptied to match the cloud.
    EXPECT_EQ(SlotContents(2), "");
    EXPECT_EQ(SlotContents(GameSave::kOfflineSlot), "offline");
    EXPECT_EQ(BackupContents(0), "only here");
    EXPECT_EQ(BackupContents(1), "");
    EXPECT_EQ(BackupContents(2), "also only here");
    // A download brings the cell's date, language and cheat flag along with the bytes.
    EXPECT_EQ(GameSave::Instance().GetSlotModifyTime(1), kCloudTime);
    EXPECT_EQ(GameSave::Instance().GetSlotLanguage(1), "FR");
    EXPECT_TRUE(GameSave::Instance().GetSlotCheatStatus(1));
    EXPECT_THAT(Account().KeptAsideSaves(), IsEmpty()) << "no save was made on this device";

    Account().SyncSave(false);
    EXPECT_FALSE(Account().HasSyncToAwait()) << "equal slots need no download";
}

/// What the slot, its backups and its cell hold.
std::vector<std::string> KeptSaves(int slot, const std::vector<std::string>& cloud)
{
    std::vector<std::string> kept = cloud;
    kept.push_back(SlotContents(slot));
    for (int age = 0; age < GameSave::kBackupsPerSlot; ++age)
        kept.push_back(Contents(GameSave::Instance().GetBackupPath(slot, age)));
    return kept;
}

// Changes a value in the running game's memory so that the next save differs from the last one.
// Needs a started game.
void ChangeRunningGame(std::uint16_t score)
{
    World::Find<CorvaneManager>()->SetValueAtAddress(0xFFEF96, score, false);
}

TEST_F(CloudSync, ASaveThatDidNotReachItsCellGoesUpAtTheNextSync)
{
    PutInCloud("from before");
    StartSync();
    ASSERT_EQ(AwaitSync(), NONE);
    StartPausedGame();

    std::vector<std::string> overwritten;
    std::vector<std::string> made;
    for (std::uint16_t score : {0x1111, 0x2222}) {
        SCOPED_TRACE(score);
        ChangeRunningGame(score);
        // Read before Save, which replaces the slot even when its upload fails.
        overwritten.push_back(SlotContents(0));
        // As if the app were killed on the way.
        server.AddFault({.match = "/storage/upload", .kind = "fail", .times = 1});
        EXPECT_FALSE(Save(0));
        made.push_back(SlotContents(0));

        // Each start signs in again, and the first upload fails too.
        server.AddFault({.match = "/storage/upload", .kind = "fail", .times = 1});
        StartSync();
        EXPECT_EQ(AwaitSync(), FAILED);
        // The cell still holds the older save here. Taking it now would lose the one that was
        // never uploaded.
        EXPECT_EQ(SlotContents(0), made.back());
        StartSync();
        EXPECT_EQ(AwaitSync(), NONE);
        EXPECT_EQ(SlotContents(0), made.back());
        EXPECT_THAT(CloudContents(), ElementsAre(made.back()));
    }
    // After two rounds the first save made is also in overwritten, because the second replaced it
    // at the player's wish, so it may be gone. The second is not and must be found in the cell,
    // the slot or a backup.
    const auto kept = KeptSaves(0, CloudContents());
    for (const std::string& save : made)
        if (std::ranges::find(overwritten, save) == overwritten.end())
            EXPECT_THAT(kept, Contains(save)) << "a save that the player did not overwrite is lost";

    const std::size_t uploads = server.Requests("/storage/upload").size();
    StartSync();
    EXPECT_EQ(AwaitSync(), NONE);
    EXPECT_EQ(server.Requests("/storage/upload").size(), uploads) << "an uploaded save goes up once";
}

TEST_F(CloudSync, WhereAnotherDeviceWroteMeanwhileTheCloudWinsAndTheSaveMadeHereIsKept)
{
    const std::string id = PutInCloud("from before");
    StartSync();
    ASSERT_EQ(AwaitSync(), NONE);
    StartPausedGame();
    server.AddFault({.match = "/storage/upload", .kind = "fail", .times = 1});
    EXPECT_FALSE(Save(0));
    const std::string mine = SlotContents(0);
    // Passing the id replaces the save in the same cell, as another device would, while this
    // device's own save is still unsent.
    PutInCloud("from the tablet", id);

    StartSync();
    ASSERT_EQ(AwaitSync(), NONE);
    EXPECT_EQ(SlotContents(0), "from the tablet");
    EXPECT_EQ(BackupContents(0), mine);
    EXPECT_THAT(CloudContents(), ElementsAre("from the tablet"));
    // To be told once, also after a quit: the notice is on disk until the player has read it.
    const std::vector<CloudSaves::KeptAside> kept = Account().KeptAsideSaves();
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].slot, 0);
    // The notice names the save by its MD5, by which the backup can be found again.
    EXPECT_EQ(kept[0].checksum, digest::Hex(digest::Md5(mine)));
    EXPECT_NEAR(kept[0].keptAt, MyTime::CurrentUnixTime(), 60'000);
    EXPECT_EQ(PrefOnDisk("Save_KeptAside_0"), fmt::format("{} {}", kept[0].checksum, kept[0].keptAt));
    // Takes the notices that were shown, and removes those from memory and from disk.
    Account().ReadKeptAside(kept);
    EXPECT_THAT(Account().KeptAsideSaves(), IsEmpty());
    EXPECT_EQ(PrefOnDisk("Save_KeptAside_0"), nullptr);
}

TEST_F(CloudSync, ANoticeLeftByAnEarlierRunTellsOfTheBackupsStillThereWhereverTheyRotated)
{
    // One backup rotated to the oldest place, one that a kill kept from being written, one rotated out.
    WriteFile(GameSave::Instance().GetBackupPath(0, GameSave::kBackupsPerSlot - 1), "rotated");
    WriteFile(GameSave::Instance().GetBackupPath(2, 0), "newest");
    const auto md5 = [](std::string_view bytes) { return digest::Hex(digest::Md5(bytes)); };
    // Notices of one slot are separated by semicolons, each a checksum, a space and a time. Here
    // the first matches the oldest backup and is told; the second matches no backup and is
    // dropped.
    prefs::SetString("Save_KeptAside_0", fmt::format("{} 1000;{} 2000", md5("rotated"), md5("never written")));
    prefs::SetString("Save_KeptAside_1", fmt::format("{} 3000", md5("dropped")));
    // Only the first entry counts: "damaged" has no time and "x" is not a number. Broken entries
    // must not hide a good one beside them.
    prefs::SetString("Save_KeptAside_2", fmt::format("{} 4000;damaged;{} x", md5("newest"), md5("newest")));

    EXPECT_THAT(Account().KeptAsideSaves(), ElementsAre(CloudSaves::KeptAside{0, md5("rotated"), 1000},
                                                        CloudSaves::KeptAside{2, md5("newest"), 4000}));
    Account().ReadKeptAside({{0, md5("rotated"), 1000}});
    EXPECT_THAT(Account().KeptAsideSaves(), ElementsAre(CloudSaves::KeptAside{2, md5("newest"), 4000}));
    // The entry without a backup goes too, so nothing of slot 0 stays on disk.
    EXPECT_EQ(PrefOnDisk("Save_KeptAside_0"), nullptr);
    EXPECT_NE(PrefOnDisk("Save_KeptAside_2"), nullptr);
}

TEST_F(CloudSync, AfterASignOutTheNextAccountsCellsWin)
{
    StartSync();
    ASSERT_EQ(AwaitSync(), NONE);
    StartPausedGame();
    server.AddFault({.match = "/storage/upload", .kind = "fail", .times = 1});
    EXPECT_FALSE(Save(0));
    const std::string mine = SlotContents(0);

    // Signing out must end the claim of the unsent save. Otherwise the next sync would upload it
    // into Bea's account, as it does for the same account.
    Account().SignOutOmbrel();
    SignIn("Bea");
    StartSync();
    ASSERT_EQ(AwaitSync(), NONE);
    EXPECT_EQ(SlotContents(0), "");
    // The save leaves the slot, since Bea has no cell for it, but survives as a backup.
    EXPECT_EQ(BackupContents(0), mine);
    EXPECT_THAT(CloudContents(), IsEmpty());
}

TEST_F(CloudSync, AFailedDownloadKeepsTheSaveAndIsReportedEvenToALateWaiter)
{
    PutInCloud("the save in the cloud");
    WriteSlot(0, "local");
    // An arbitrary time that no cell has, to show that a failed download leaves the slot's details
    // alone as well.
    GameSave::Instance().SetSlotModifyTime(0, 5);

    for (const char* kind : {"fail", "rubbish", "truncate", "corrupt"}) {
        SCOPED_TRACE(kind);
        server.AddFault({.match = "/storage/objects", .kind = kind, .times = 1});
        StartSync();
        // Lets the sync end before anybody waits for it. The failure has to be kept until
        // AwaitSync collects it, after which there is nothing more to await.
        ASSERT_TRUE(RunUntil([] { return !Account().IsSaveSyncing(); }));
        EXPECT_TRUE(Account().HasSyncToAwait());
        EXPECT_EQ(AwaitSync(), FAILED);
        EXPECT_FALSE(Account().HasSyncToAwait());
        EXPECT_EQ(SlotContents(0), "local");
        EXPECT_EQ(GameSave::Instance().GetSlotModifyTime(0), 5);
    }

    // Tries again without a new sign-in; the faults are used up by now.
    Account().SyncSave(true);
    EXPECT_EQ(AwaitSync(), NONE);
    EXPECT_EQ(SlotContents(0), "the save in the cloud");
}

// The download stands in its slot though the slot's folder could not be flushed: the sync has not failed.
TEST_F(CloudSync, ADownloadThatMayNotBeDurableIsDone)
{
    PutInCloud("the save in the cloud");
    server.AddFault({"/storage/objects", "stall"});
    StartSync();
    // Flushes are counted from the moment the fault is set, so the download must already be on its
    // way, or earlier flushes could use up the count.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("/storage/objects").empty(); }));
    // The slot's own flush goes through, its folder's does not.
    files::InjectFault({.first = 2, .error = EIO, .only = files::Operation::Flush});
    server.Heal();
    EXPECT_EQ(AwaitSync(), NONE);
    // Lifts the fault before the results are read.
    files::InjectFault({.count = 0});
    EXPECT_EQ(SlotContents(0), "the save in the cloud");
    EXPECT_EQ(GameSave::Instance().GetSlotModifyTime(0), kCloudTime);
    EXPECT_EQ(PrefOnDisk("Save_CloudChecksum_0"), digest::Hex(digest::Md5("the save in the cloud")));
}

TEST_F(CloudSync, ASaveThatCannotBeBackedUpStays)
{
    PutInCloud("cloud");
    // Slot 0 would be replaced by the cell and slot 1 emptied for want of one. Both need a backup
    // first, so both must stay.
    for (int slot : {0, 1}) {
        WriteSlot(slot, "local");
        // Writing a file below this name makes it a folder, which blocks the place where the
        // backup should go.
        WriteFile(GameSave::Instance().GetSlotPath(slot).string() + ".bak/in the way", "x");
    }
    StartSync();
    EXPECT_EQ(AwaitSync(), FAILED);
    EXPECT_EQ(SlotContents(0), "local");
    EXPECT_EQ(SlotContents(1), "local");
}

TEST_F(CloudSync, TryingAgainCatchesUpWithACellThatHasChangedMeanwhile)
{
    const std::string id = PutInCloud("older");
    server.AddFault({.match = "/storage/objects", .kind = "fail", .times = 1});
    StartSync();
    ASSERT_EQ(AwaitSync(), FAILED);
    PutInCloud("newer", id);

    Account().SyncSave(true);
    // The device still goes by the list that names "older", so the bytes of "newer" do not match
    // the expected checksum.
    EXPECT_EQ(AwaitSync(), FAILED);
    // The failure has the list fetched again. The next try has to wait for it, or it would fail
    // for the same reason.
    ASSERT_TRUE(RunUntil([] { return Account().filterCell(0)[0]->checksum == digest::Hex(digest::Md5("newer")); }));
    Account().SyncSave(true);
    EXPECT_EQ(AwaitSync(), NONE);
    EXPECT_EQ(SlotContents(0), "newer");
}

TEST_F(CloudSync, AnUnreadableDateIsAFailure)
{
    WriteSlot(0, "abc");
    // The checksum is the MD5 of "abc", which the slot already holds, so the date is the only
    // thing wrong with this cell.
    AnswerListWith(
        Json::array({{{"gameCellId", "a"}, {"checksum", "900150983cd24fb0d6963f7d28e17f72"}, {"dateUpdate", "soon"}}}));
    StartSync();
    EXPECT_EQ(AwaitSync(), FAILED);
    EXPECT_EQ(SlotContents(0), "abc");
}

TEST_F(CloudSync, AGamesFirstThreeCellsCount)
{
    Json cells;
    // A blank category counts as 0, and the game's code before "_0" is stripped. "other game" is
    // left out without using up a place, so "fourth" is the one beyond the limit of three.
    for (const auto& [id, category] :
         std::vector<std::pair<std::string, std::string>>{{"blank", ""},
                                                          {"other game", "1"},
                                                          {"coded", GameConfigs::GameCode + "_0"},
                                                          {"plain", "0"},
                                                          {"fourth", "0"}})
        cells.push_back({{"gameCellId", id}, {"category", category}});
    AnswerListWith(cells);
    StartSync();

    std::vector<std::string> kept;
    for (const auto* cell : Account().filterCell(0))
        kept.push_back(cell->gameCellId + ":" + cell->category);
    EXPECT_THAT(kept, testing::ElementsAre("blank:0", "coded:0", "plain:0"));
    EXPECT_FALSE(Account().HasSyncToAwait()) << "cells without a checksum hold nothing to download";
}

TEST_F(CloudSync, AStalledDownloadTimesOutButStillArrives)
{
    PutInCloud("slow");
    server.AddFault({"/storage/objects", "stall"});
    StartSync();
    // Running out of time ends the wait, not the download.
    EXPECT_EQ(AwaitSync(0.1f), TIMEOUT);

    bool timedOut = false;
    Account().RegisterSaveSyncingCallback({}, [&](auto) { timedOut = true; }, 0.1f);
    World::NotifyPause(true);
    World::NotifyPause(false);
    RunSeconds(0.2f);
    EXPECT_FALSE(timedOut) << "a pause restarts the wait";

    // Giving up on the sync does not cancel the download either: once the server answers, the save
    // still reaches its slot.
    Account().SetIsSaveSyncing(false);
    EXPECT_FALSE(Account().IsSaveSyncing());
    server.Heal();
    EXPECT_TRUE(RunUntil([] { return SlotContents(0) == "slow"; }));
}

TEST_F(CloudSync, AListThatArrivesAfterSignOutIsDropped)
{
    WriteSlot(0, "local");
    Account().RequestCellList();
    // Follows the request without a frame in between, so the answer can only arrive after the
    // cells are forgotten.
    Account().ForgetCells();
    ASSERT_TRUE(RunUntil([] { return !mainthread::WorkInFlight::Any(); }));
    // Work that has finished in the background may still have to be taken up by the main thread,
    // so a few frames run before checking that nothing happened.
    RunFrames(2);
    EXPECT_FALSE(Account().HasSyncToAwait());
    EXPECT_FALSE(Account().ListCloudSaveInfo());
    EXPECT_EQ(SlotContents(0), "local");
}

// A journey that goes on while a download is on its way races it, so the step waits for the whole synchronisation.
TEST_F(CloudSync, TheStepExpectSyncedWaitsForTheLastDownloadAndFailsOnAFailedSync)
{
    PutInCloud("slow");
    server.AddFault({"/storage/objects", "stall"});
    Account().RequestCellList();
    // The short patience keeps the expected failure quick.
    EXPECT_FALSE(Drive("patience 1\nexpect synced")) << "the download is stalled";
    server.Heal();
    EXPECT_TRUE(Drive("patience 30\nexpect synced"));
    EXPECT_EQ(SlotContents(0), "slow");

    server.AddFault({.match = "/storage/objects", .kind = "fail", .times = 1});
    // The slot must differ from its cell, or the sync would need no download and never meet the
    // fault.
    WriteSlot(0, "local");
    StartSync();
    EXPECT_FALSE(Drive("patience 1\nexpect synced"));
}

} // namespace
} // namespace zarnok
