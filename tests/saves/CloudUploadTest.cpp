#include "emulator/CorvaneManager.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/storage/Faults.h"
#include "tests/saves/SavesFixture.h"

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOffline = GameSave::kOfflineSlot;

class CloudUpload : public SavesFixture {
protected:
    void SetUp() override
    {
        SignIn();
        StartSync();
    }

    static bool UploadOfflineSave(int slot)
    {
        Outcome<bool> upload;
        Account().UploadLocalSave(slot, upload.Succeed());
        return upload.Await().value.value();
    }

    /// Starts the upload of that offline save, which waits at its details until `server.Heal()`.
    void HoldOfflineUpload(std::string_view bytes, int slot, Outcome<bool>& upload)
    {
        WriteSlot(kOffline, bytes);
        server.AddFault({.match = "PUT /api", .kind = "stall"});
        Account().UploadLocalSave(slot, upload.Succeed());
        ASSERT_TRUE(RunUntil([&] { return !server.Requests("PUT /api").empty(); }));
    }

    static CloudSaves::CellCheck LookAtCell(int slot)
    {
        Outcome<CloudSaves::CellCheck> checked;
        Account().CheckCell(slot, true, checked.Succeed());
        return checked.Await().value.value();
    }
};

TEST_F(CloudUpload, SlotsFillFromTheLowestAndEachKeepsItsCell)
{
    StartPausedGame();
    WriteSlot(kOffline, "offline");
    GameSave::Instance().CheatEnabled = true;
    ASSERT_TRUE(Save(2));
    EXPECT_FALSE(GameSave::Instance().IsExist(kOffline));
    EXPECT_THAT(CloudContents(), ElementsAre(SlotContents(0)));

    // The second game of a run has a new runtime.
    StartPausedGame();
    ASSERT_TRUE(Save(2));
    World::Find<CorvaneManager>()->SetValueAtAddress(0xFFEF96, 0x1234, false);
    ASSERT_TRUE(Save(1));
    EXPECT_THAT(CloudContents(), ElementsAre(SlotContents(0), SlotContents(1)));
    EXPECT_TRUE(GameSave::Instance().GetSlotCheatStatus(0));
    EXPECT_FALSE(GameSave::Instance().GetSlotCheatStatus(1));
}

TEST_F(CloudUpload, WithoutInternetOrAccountNothingIsUploaded)
{
    StartPausedGame();
    device::SetReachable(false);
    EXPECT_TRUE(Save(1));
    EXPECT_TRUE(Account().HasLocalSaveForReconnect());
    EXPECT_EQ(GameSave::Instance().CountSave(), 0);

    device::SetReachable(true);
    Account().SignOutOmbrel();
    EXPECT_TRUE(Save(0));
    EXPECT_EQ(GameSave::Instance().CountSave(), 1);
    EXPECT_THAT(server.Requests("/cloud/cells"), IsEmpty());
}

TEST_F(CloudUpload, AFailedSaveKeepsTheOfflineSaveAndLeavesNoStrayCell)
{
    WriteSlot(kOffline, "offline");
    EXPECT_FALSE(Save(0)) << "no game is running";

    // The first cell is created, but its answer is lost.
    StartPausedGame();
    for (const auto& [request, kind] : {std::pair{"POST /api/games/cloud/cells", "truncate"},
                                        {"upload/header", "refuse"},
                                        {"/storage/upload", "fail"},
                                        {"PUT /api/games/cloud", "rubbish"}}) {
        server.AddFault({.match = request, .kind = kind, .times = 1});
        EXPECT_FALSE(Save(0)) << request;
        EXPECT_EQ(SlotContents(kOffline), "offline");
        EXPECT_THAT(CloudContents(), ElementsAre(""));
    }
    EXPECT_TRUE(Save(0));
    EXPECT_THAT(CloudContents(), ElementsAre(SlotContents(0)));
}

TEST_F(CloudUpload, AFileThatDoesNotArriveIsSentFourTimesByEachUpload)
{
    WriteSlot(kOffline, "offline");
    StartPausedGame();
    server.AddFault({.match = "/storage/upload", .kind = "reply", .times = 7});
    EXPECT_FALSE(Save(0));
    EXPECT_EQ(server.Requests("/storage/upload").size(), 4u);
    EXPECT_TRUE(UploadOfflineSave(0));
    EXPECT_EQ(server.Requests("/storage/upload").size(), 8u);
    EXPECT_THAT(CloudContents(), ElementsAre("offline"));
}

TEST_F(CloudUpload, AnAnswerWithoutARecordIsTriedAgainToo)
{
    WriteSlot(kOffline, "offline");
    server.AddFault({.match = "PUT /api", .kind = "reply", .body = R"({"status":200,"data":null})", .times = 3});
    EXPECT_TRUE(UploadOfflineSave(0));
    EXPECT_THAT(CloudContents(), ElementsAre("offline"));
}

TEST_F(CloudUpload, TheOfflineSaveKeepsItsSlotAndItsOwnDetails)
{
    GameSave& saves = GameSave::Instance();
    WriteSlot(kOffline, "offline");
    saves.SetSlotLanguage(kOffline, "JP");
    saves.SetSlotCheatStatus(kOffline, "true");
    saves.SetSlotModifyTime(kOffline, kCloudTime + 999);

    ASSERT_TRUE(UploadOfflineSave(2));
    EXPECT_THAT(CloudContents(), ElementsAre("", "", "offline"));
    EXPECT_EQ(SlotContents(2), "offline");
    EXPECT_EQ(SlotContents(kOffline), "offline");
    EXPECT_EQ(saves.GetSlotLanguage(2), "JP");
    EXPECT_TRUE(saves.GetSlotCheatStatus(2));
    EXPECT_EQ(saves.GetSlotModifyTime(2), kCloudTime);
}

TEST_F(CloudUpload, ACloudSaveThatThisDeviceHasNotSeenIsNotOverwrittenUnasked)
{
    PutInCloud("from the tablet");
    Account().ForgetCells();
    WriteSlot(kOffline, "offline");
    EXPECT_FALSE(UploadOfflineSave(0));
    EXPECT_TRUE(Account().IsSlotTaken(0));

    StartPausedGame();
    ASSERT_TRUE(Save(2));
    EXPECT_THAT(CloudContents(), ElementsAre("from the tablet", SlotContents(1)));
}

TEST_F(CloudUpload, ALateDownloadDoesNotUndoANewSave)
{
    PutInCloud("older");
    PutInCloud("other");
    StartPausedGame();
    server.AddFault({"/storage/objects", "stall"});
    StartSync();
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/storage/objects").size() == 2; }));
    Account().SetIsSaveSyncing(false);

    // The player agrees to replace the cloud's save, which this device has not seen.
    Account().AgreeToReplace(0, digest::Hex(digest::Md5("older")));
    Outcome<bool> save;
    Account().SaveGame(0, save.Succeed());
    const std::string saved = SlotContents(0);
    server.Heal();
    EXPECT_EQ(save.Await().value, true);
    ASSERT_TRUE(RunUntil([] { return SlotContents(1) == "other"; }));
    EXPECT_EQ(SlotContents(0), saved);
    EXPECT_THAT(CloudContents(), ElementsAre(saved, "other"));
}

TEST_F(CloudUpload, AnUploadSendsTheBytesThatItsChecksumDescribesThoughTheSlotChangesMeanwhile)
{
    StartPausedGame();
    ASSERT_TRUE(Save(0));
    // The next upload waits for its form while a later save replaces the slot.
    server.AddFault({"/upload/header", "stall"});
    World::Find<CorvaneManager>()->SetValueAtAddress(0xFFEF96, 0x1234, false);
    Outcome<bool> earlier;
    Account().SaveGame(0, earlier.Succeed());
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/upload/header").size() == 2; }));
    World::Find<CorvaneManager>()->SetValueAtAddress(0xFFEF96, 0x5678, false);
    Outcome<bool> later;
    Account().SaveGame(0, later.Succeed());
    server.Heal();

    EXPECT_EQ(earlier.Await().value, true);
    EXPECT_EQ(later.Await().value, true);
    EXPECT_THAT(CloudContents(), ElementsAre(SlotContents(0)));
    EXPECT_EQ(Account().ListCloudSaveInfo()->at(0).checksum, GameSave::Instance().GetSlotChecksum(0));
}

TEST_F(CloudUpload, TheOfflineSaveGoesIntoItsSlotAsItWasSentThoughItChangesMeanwhile)
{
    Outcome<bool> upload;
    HoldOfflineUpload("sent", 1, upload);
    WriteSlot(kOffline, "saved meanwhile");
    server.Heal();
    EXPECT_EQ(upload.Await().value, true);
    EXPECT_EQ(SlotContents(1), "sent");
    EXPECT_THAT(CloudContents(), ElementsAre("", "sent"));
}

TEST_F(CloudUpload, ASaveOverAnotherDevicesSaveIsRefusedUntilThePlayerAgreesToThatVerySave)
{
    using enum CloudSaves::CellCheck::Outcome;
    const auto check = &CloudUpload::LookAtCell;
    StartPausedGame();
    ASSERT_TRUE(Save(0));
    EXPECT_EQ(check(0).outcome, Clear);
    const std::string id = Account().ListCloudSaveInfo()->at(0).gameCellId;
    PutInCloud("from the tablet", id);

    // Unlooked at, the upload names the save that this device last saw there.
    World::Find<CorvaneManager>()->SetValueAtAddress(0xFFEF96, 0x1234, false);
    EXPECT_FALSE(Save(0));
    EXPECT_TRUE(Account().TakeRefusal());
    EXPECT_THAT(CloudContents(), ElementsAre("from the tablet"));

    server.AddFault({.match = "cells/data", .kind = "fail", .times = 1});
    EXPECT_EQ(check(0).outcome, Failed);
    const CloudSaves::CellCheck changed = check(0);
    EXPECT_EQ(changed.outcome, Changed);
    EXPECT_EQ(changed.slot, 0);
    EXPECT_EQ(changed.savedAt, kCloudTime);

    // Agreeing to replace an older save of the tablet's does not let this one go.
    PutInCloud("later from the tablet", id);
    Account().AgreeToReplace(0, changed.checksum);
    EXPECT_FALSE(Save(0));
    EXPECT_THAT(CloudContents(), ElementsAre("later from the tablet"));
    Account().AgreeToReplace(0, check(0).checksum);
    EXPECT_TRUE(Save(0));
    EXPECT_THAT(CloudContents(), ElementsAre(SlotContents(0)));
    EXPECT_EQ(check(0).outcome, Clear);
}

TEST_F(CloudUpload, ACellThatAnotherDeviceHasJustCreatedForTheSlotIsNotJoinedByASecond)
{
    StartPausedGame();
    PutInCloud("from the tablet");
    EXPECT_FALSE(Save(0));
    EXPECT_TRUE(Account().TakeRefusal());
    EXPECT_THAT(CloudContents(), ElementsAre("from the tablet"));
}

// Cells carry no slot: a backend that ignores the new cell's place puts it after one that another device has just made.
TEST_F(CloudUpload, WithABackendThatIgnoresTheSlotASaveGoesIntoNoOtherSlotsCell)
{
    server.SetOption("ignoreCellFields", "1");
    StartPausedGame();

    // The tablet's cell came first, so this device's new one serves slot 1: it stays there, empty.
    PutInCloud("from the tablet");
    EXPECT_FALSE(Save(0));
    EXPECT_TRUE(Account().TakeRefusal());
    EXPECT_THAT(CloudContents(), ElementsAre("from the tablet", ""));
    ASSERT_TRUE(Save(1));
    EXPECT_THAT(CloudContents(), ElementsAre("from the tablet", SlotContents(1)));

    // As the game's fourth it would serve no slot: it is taken back.
    PutInCloud("the tablet's last");
    EXPECT_FALSE(Save(2));
    EXPECT_TRUE(Account().TakeRefusal());
    EXPECT_THAT(CloudContents(), ElementsAre("from the tablet", SlotContents(1), "the tablet's last"));
    EXPECT_EQ(server.Requests("DELETE /api/games/cloud/cells").size(), 1u);
    EXPECT_EQ(Account().ListCloudSaveInfo()->size(), 3u);
}

TEST_F(CloudUpload, ANewCellThatCannotBeLookedAtAgainTakesNoSave)
{
    StartPausedGame();
    server.AddFault({.match = "cells/data", .kind = "fail", .times = 1});
    EXPECT_FALSE(Save(0));
    EXPECT_FALSE(Account().TakeRefusal());
    EXPECT_THAT(CloudContents(), ElementsAre(""));
    ASSERT_TRUE(Save(0));
    EXPECT_THAT(CloudContents(), ElementsAre(SlotContents(0)));
    EXPECT_EQ(server.Requests("POST /api/games/cloud/cells").size(), 1u);
}

TEST_F(CloudUpload, AStoredCellUnderAnotherChecksumIsAFailedSave)
{
    StartPausedGame();
    ASSERT_TRUE(Save(0));
    const std::string first = SlotContents(0);
    const CloudSaves::Cell cell = Account().ListCloudSaveInfo()->at(0);
    const auto storedAs = [&](const std::string& checksum) {
        const Json stored = {{"gameCellId", cell.gameCellId},
                             {"checksum", checksum},
                             {"dateUpdate", "02/01/2020 03:04:05"},
                             {"status", "UPLOADED"}};
        server.AddFault(
            {.match = "PUT /api", .kind = "reply", .body = json::Write({{"status", 200}, {"data", stored}})});
    };

    // The backend has kept the first save, and says so.
    storedAs(cell.checksum);
    World::Find<CorvaneManager>()->SetValueAtAddress(0xFFEF96, 0x1234, false);
    ASSERT_TRUE(Drive(R"(tap BtnSave
        tap Slot1
        tap BtnYes
        expect text _DIALOG_CONTENT_SAVE_SYNCING_ERROR
        expect no text _SAVE_COMPLETE)"));
    EXPECT_NE(SlotContents(0), first);
    EXPECT_EQ(Account().ListCloudSaveInfo()->at(0).checksum, cell.checksum);
    EXPECT_NE(GameSave::Instance().GetSlotModifyTime(0), kCloudTime);

    // Hex digits may come back in either case.
    server.Heal();
    storedAs(strings::ToLower(GameSave::Instance().GetSlotChecksum(0)));
    ASSERT_TRUE(Save(0));
    EXPECT_EQ(GameSave::Instance().GetSlotModifyTime(0), kCloudTime);
}

TEST_F(CloudUpload, ASaveThatStoodIsNotToldAsFailedWhenItsDetailsCannotBeWrittenAfterTheUpload)
{
    StartPausedGame();
    server.AddFault({.match = "PUT /api", .kind = "stall"});
    Outcome<bool> save;
    Account().SaveGame(0, save.Succeed());
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("PUT /api").empty(); }));
    files::InjectFault({.count = -1});
    server.Heal();
    EXPECT_TRUE(save.Await().value.value());
    files::InjectFault({.count = 0});
    EXPECT_THAT(CloudContents(), ElementsAre(SlotContents(0)));

    // The cloud's date is no date at all.
    const CloudSaves::Cell cell = Account().ListCloudSaveInfo()->at(0);
    const Json stored = {{"gameCellId", cell.gameCellId}, {"checksum", cell.checksum}, {"dateUpdate", "soon"}};
    server.AddFault({.match = "PUT /api", .kind = "reply", .body = json::Write({{"status", 200}, {"data", stored}})});
    EXPECT_TRUE(Save(0));
}

TEST_F(CloudUpload, TheStoredCellsDateMayComeAsTheMillisecondsSentOrInIso8601)
{
    StartPausedGame();
    ASSERT_TRUE(Save(0));
    const CloudSaves::Cell cell = Account().ListCloudSaveInfo()->at(0);
    for (const std::string& date : {std::to_string(kCloudTime), std::string("2020-01-02T03:04:05.000Z")}) {
        const Json stored = {{"gameCellId", cell.gameCellId}, {"checksum", cell.checksum}, {"dateUpdate", date}};
        server.AddFault({.match = "PUT /api",
                         .kind = "reply",
                         .body = json::Write({{"status", 200}, {"data", stored}}),
                         .times = 1});
        GameSave::Instance().SetSlotModifyTime(0, 0);
        EXPECT_TRUE(Save(0)) << date;
        EXPECT_EQ(GameSave::Instance().GetSlotModifyTime(0), kCloudTime) << date;
    }
}

// The sync's upload of an earlier save is refused while a save of the player's waits for its turn, and then fails for
// another reason: that failure is the player's to hear of, not another device's save to be asked about.
TEST_F(CloudUpload, ARefusalBelongsToTheUploadThatGotIt)
{
    StartPausedGame();
    server.AddFault({.match = "/storage/upload", .kind = "fail", .times = 1});
    ASSERT_FALSE(Save(0));
    const std::string id = Account().ListCloudSaveInfo()->at(0).gameCellId;
    server.AddFault({.match = "PUT /api", .kind = "stall", .times = 1});
    StartSync();
    ASSERT_TRUE(RunUntil([&] { return server.Requests("PUT /api").size() == 1; })) << "the sync uploads slot 1";
    PutInCloud("from the tablet", id);

    Outcome<bool> save;
    bool refused = true;
    Account().SaveGame(1, [&](bool saved) {
        refused = Account().TakeRefusal();
        save.value = saved;
    });
    server.Heal();
    server.AddFault({.match = "/storage/upload", .kind = "fail"});
    EXPECT_EQ(save.Await().value, false);
    EXPECT_FALSE(refused);
    EXPECT_EQ(AwaitSync(), CloudSaves::ESaveSyncingError::FAILED) << "the sync's own upload was refused";
    EXPECT_FALSE(Account().TakeRefusal());
}

// The tablet has put the very bytes of this device's unsent save into the cell, so the look finds nothing of another
// device's there. The upload after it names that save, not the empty cell that this device saw before.
TEST_F(CloudUpload, NoRefusalIsTriedAgainWithTheSameBelief)
{
    StartPausedGame();
    server.AddFault({.match = "/storage/upload", .kind = "fail", .times = 1});
    ASSERT_FALSE(Save(0));
    const std::string mine = SlotContents(0);
    PutInCloud(mine, Account().ListCloudSaveInfo()->at(0).gameCellId);
    ASSERT_FALSE(Save(0));
    ASSERT_TRUE(Account().TakeRefusal());
    ASSERT_EQ(SlotContents(0), mine) << "a paused game saves the same bytes again";

    EXPECT_EQ(LookAtCell(0).outcome, CloudSaves::CellCheck::Outcome::Clear);
    EXPECT_TRUE(Save(0));
    EXPECT_EQ(server.Requests("PUT /api").back().params["replaces"], digest::Hex(digest::Md5(mine)));
    EXPECT_FALSE(Account().TakeRefusal());
    EXPECT_THAT(CloudContents(), ElementsAre(mine));
}

// An upload whose file stands in its slot, though the slot's folder could not be flushed, has gone through: the offline
// save is no longer the only copy, and the player hears that a power cut may undo the slot.
TEST_F(CloudUpload, TheOfflineSaveIsUploadedThoughItsSlotMayNotBeDurable)
{
    Outcome<bool> upload;
    HoldOfflineUpload("offline", 1, upload);
    int told = 0;
    files::storedMaybeNotDurably.Add(nullptr, [&] { ++told; });
    // The slot's own flush goes through, its folder's does not.
    files::InjectFault({.first = 2, .error = EIO, .only = files::Operation::Flush});
    server.Heal();
    EXPECT_EQ(upload.Await().value, true);
    files::InjectFault({.count = 0});
    EXPECT_EQ(SlotContents(1), "offline");
    EXPECT_THAT(CloudContents(), ElementsAre("", "offline"));
    EXPECT_TRUE(RunUntil([&] { return told == 1; }));
}

class CloudUploadWithoutList : public SavesFixture {};

// The sign-in's list failed, so no synchronisation ran and the save has no list to look at.
TEST_F(CloudUploadWithoutList, ASaveFetchesTheListOrFailsAndIsToldSo)
{
    SignIn();
    server.AddFault({.match = "cells/data", .kind = "fail"});
    Account().RequestCellList();
    ASSERT_EQ(AwaitSync(), CloudSaves::ESaveSyncingError::FAILED);
    ASSERT_FALSE(Account().ListCloudSaveInfo());
    StartPausedGame();
    ASSERT_TRUE(Drive(R"(tap BtnSave
        tap Slot1
        expect text _DIALOG_CONTENT_SAVE_SYNCING_ERROR
        expect no text _SAVE_COMPLETE
        tap BtnOK)"));
    EXPECT_FALSE(GameSave::Instance().IsExist(0)) << "nothing is written";

    server.Heal();
    ASSERT_TRUE(Drive("tap BtnSave\ntap Slot1\nexpect text _SAVE_COMPLETE"));
    EXPECT_THAT(CloudContents(), ElementsAre(SlotContents(0)));
}

} // namespace
} // namespace zarnok
