/*
 * Gives the save tests short calls that read and write save files, drive the app and talk to the
 * test server. Where the app or the SDK answers through callbacks, a helper hands them to an
 * Outcome and runs frames until the answer is there, so a test can use it like a plain blocking
 * call. StartSync begins a synchronisation and AwaitSync waits for its end.
 */
#include "tests/saves/SavesFixture.h"

#include "platform/codec/Digest.h"
#include "platform/codec/Json.h"
#include "saves/cloud/CellUpload.h"

namespace zarnok {

std::string Contents(const files::Path& path)
{
    const Result<std::string> bytes = files::Read(path);
    return bytes ? *bytes : "";
}

void WriteFile(const files::Path& path, std::string_view bytes)
{
    ASSERT_TRUE(files::Replace(path, bytes));
}

std::string SlotContents(int slot)
{
    return Contents(GameSave::Instance().GetSlotPath(slot));
}

std::string BackupContents(int slot)
{
    return Contents(GameSave::Instance().GetBackupPath(slot, 0));
}

void WriteSlot(int slot, std::string_view bytes)
{
    WriteFile(GameSave::Instance().GetSlotPath(slot), bytes);
}

Json PrefOnDisk(std::string_view key)
{
    const auto document = json::ParseObject(Contents(files::DataFolder() / "prefs.json"));
    return document ? json::Member(*document, key) : Json();
}

SavesFixture::SavesFixture()
{
    StartApp();
}

void SavesFixture::StartPausedGame()
{
    ASSERT_TRUE(Drive("play\nexpect game playing\ntap BtnPause\nexpect game paused"));
}

bool SavesFixture::Save(int slot)
{
    Outcome<bool> save;
    // A failed save comes as false through the same callback, so no second one is needed.
    Account().SaveGame(slot, save.Succeed());
    return save.Await().value.value();
}

void SavesFixture::SignIn(const std::string& player)
{
    Outcome<TokenResult> signIn;
    Sdk().AuthenticateGG(server.AuthCode(player), signIn.Succeed(), signIn.Failed());
    ASSERT_TRUE(signIn.Await().value) << signIn.message;
}

std::string SavesFixture::PutInCloud(std::string_view bytes, const std::string& cellID)
{
    const files::Path path = files::DataFolder() / "elsewhere.sav";
    WriteFile(path, bytes);
    Outcome<GameCellDTO> upload;
    Sdk().UploadSave_New({path, cellID, digest::Hex(digest::Md5(bytes)), 0, kCloudTime, "FR", true}, upload.Succeed(),
                         upload.Failed());
    // An ASSERT cannot be used in a function that returns a value, so a failed upload is noted
    // here and the id comes back empty.
    EXPECT_TRUE(upload.Await().value) << upload.message;
    return upload.value.value_or(GameCellDTO()).gameCellId;
}

std::vector<std::string> SavesFixture::CloudContents()
{
    Outcome<std::vector<GameCellDownloadDTO>> list;
    Sdk().GetGameCellList_New(list.Succeed(), list.Failed());
    std::vector<std::string> contents;
    // The cell's address is absolute while the server is called with a path, so the length of the
    // server's root is cut from its front.
    for (const auto& cell : list.Await().value.value())
        contents.push_back(cell.url.empty() ? "" : server.Call("GET", cell.url.substr(server.Url("").size())).body);
    return contents;
}

void SavesFixture::StartSync()
{
    // Without this, a list fetched earlier could satisfy the wait below at once.
    Account().ForgetCells();
    Account().RequestCellList();
    ASSERT_TRUE(RunUntil([] { return Account().ListCloudSaveInfo().has_value(); }));
}

CloudSaves::ESaveSyncingError SavesFixture::AwaitSync(float timeout)
{
    Outcome<CloudSaves::ESaveSyncingError> wait;
    // Success brings no value, so NONE is put in by hand. Both ways of ending therefore fill the
    // value that Await looks for.
    Account().RegisterSaveSyncingCallback([&] { wait.value = CloudSaves::ESaveSyncingError::NONE; }, wait.Succeed(),
                                          timeout);
    return wait.Await().value.value();
}

} // namespace zarnok
