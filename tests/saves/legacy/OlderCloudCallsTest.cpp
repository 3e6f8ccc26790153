/*
 * Checks the SDK's older calls for save cells and controller configurations against the test
 * server, by their answers and by the requests the server logged. Upload, List and Info each wait
 * for one call and return its Outcome, so a test can look at the value or at the error code. The
 * SDK keeps the game data's id between calls, and some tests clear it to make the next call look
 * it up again.
 */
#include "platform/storage/Prefs.h"
#include "tests/saves/SavesFixture.h"

namespace zarnok {
namespace {

using testing::IsEmpty;

class OlderCloudCalls : public SavesFixture {
protected:
    // Members are initialised before this body runs, so the path is already set although it is
    // declared last.
    OlderCloudCalls() { WriteFile(file, "bytes"); }

    static Outcome<CloudCellUploadResult> Upload(const files::Path& path, const std::string& cellID = {})
    {
        Outcome<CloudCellUploadResult> outcome;
        Sdk().UploadSave(path, cellID, 7, CorvaneSDK::PlatformOS::iOS, outcome.Succeed(), outcome.Failed());
        return outcome.Await();
    }

    static Outcome<std::vector<CloudCellDataResult>> List()
    {
        Outcome<std::vector<CloudCellDataResult>> outcome;
        Sdk().GetGameCellList(outcome.Succeed(), outcome.Failed());
        return outcome.Await();
    }

    static Outcome<CloudCellDataResult> Info(const std::string& cellID)
    {
        Outcome<CloudCellDataResult> outcome;
        Sdk().GetGameCellInfo(cellID, outcome.Succeed(), outcome.Failed());
        return outcome.Await();
    }

    std::string Download(const std::string& url) { return server.Call("GET", url.substr(server.Url("").size())).body; }

    const files::Path file = files::DataFolder() / "upload.bin";
};

TEST_F(OlderCloudCalls, ACellIsCreatedFilledListedAndDeletedByItsOwnerOnly)
{
    SignIn("Ada");
    // There is no game data before the first upload, which creates it on its way to the cell.
    EXPECT_FALSE(CorvaneSDK::GameDataID());
    const std::string id = Upload(file).value.value().id;
    EXPECT_EQ(CorvaneSDK::GameDataID(), Sdk().gameDataID);
    EXPECT_EQ(Upload(file, id).value.value().id, id);
    // The text matches both createGameData and createGameCell. The second upload names its cell
    // and adds neither, so the count stays at 2.
    EXPECT_EQ(server.Requests("createGame").size(), 2u) << "the game data and one cell";

    const CloudCellDataResult cell = Info(id).value.value();
    EXPECT_EQ(cell.hoursNumber, 7);
    EXPECT_EQ(cell.platformOS, "iOS");
    EXPECT_EQ(Download(cell.fileUrl), "bytes");
    // Unescaped, "&x=1" would become a parameter of its own and the cell would be found.
    EXPECT_EQ(Info(id + "&x=1").code, 404) << "the query value is escaped";

    SignIn("Bea");
    EXPECT_EQ(List().code, 404);
    EXPECT_EQ(Info(id).code, 404);
    EXPECT_EQ(Upload(file, id).code, 404);

    SignIn("Ada");
    Sdk().gameDataID.clear();
    EXPECT_EQ(List().value.value().at(0)._id, id);
    Outcome<CloudGameDataResult> deletion;
    Sdk().DeleteSave(id, deletion.Succeed(), deletion.Failed());
    EXPECT_TRUE(deletion.Await().value);
    EXPECT_THAT(List().value.value(), IsEmpty());
}

TEST_F(OlderCloudCalls, EveryFailedStepOfAnUploadReachesTheCaller)
{
    EXPECT_EQ(Upload(file).code, 401);
    EXPECT_FALSE(prefs::HasKey("corvane_cloud_save_last_timestamp"));

    SignIn();
    // The steps stand in the order an upload takes them, so each pass gets one step further than
    // the one before.
    for (const char* step : {"createGameData", "createGameCell", "saveGameCell"}) {
        // The reply carries a good status and an id, yet its code of 9 alone must make the step
        // fail.
        server.AddFault({step, "reply", R"({"status":201,"code":9,"data":{"_id":"a"}})"});
        EXPECT_EQ(Upload(file).code, 9) << step;
        server.Heal();
    }
    EXPECT_TRUE(prefs::HasKey("corvane_cloud_save_last_timestamp"));
    EXPECT_EQ(Upload(files::DataFolder() / "missing").message, "File not found");
    // Only the last pass got as far as this request; the missing file was refused before sending
    // it.
    EXPECT_EQ(server.Requests("saveGameCell").size(), 1u);
}

TEST_F(OlderCloudCalls, TheGameDataMayComeAloneOrInAList)
{
    server.AddFault({"getGameCellByGameData", "reply", R"({"status":200,"data":{"datas":[]},"message":"]"})"});
    // Of several entries the first one counts, so "first" is kept and "second" ignored.
    for (const auto& [data, id] : {std::pair{R"({"_id":"alone"})", "alone"},
                                   {R"({"datas":[{"_id":"first"},{"_id":"second"}]})", "first"},
                                   {R"({"datas":[]})", ""}}) {
        Sdk().gameDataID.clear();
        server.AddFault({"gameDataInfo", "reply", fmt::format(R"({{"status":200,"data":{}}})", data)});
        EXPECT_EQ(List().message, *id ? "" : "Exception") << data;
        EXPECT_EQ(Sdk().gameDataID, id);
    }
}

TEST_F(OlderCloudCalls, AControllerConfigurationMakesTheRoundTrip)
{
    const auto info = [](const std::string& id) {
        Outcome<CloudControllerConfigResult> outcome;
        Sdk().GetControllerCongifInfo(id, outcome.Succeed(), outcome.Failed());
        return outcome.Await();
    };
    SignIn();
    // Nothing has been uploaded under this id yet, and the server answers that with 147.
    EXPECT_EQ(info(CorvaneSDK::ControllerConfigID).code, 147);

    for (const std::string id : {CorvaneSDK::ControllerConfigID, ""}) {
        Outcome<CloudControllerConfigUploadResult> upload;
        Sdk().UploadControllerConfig(file, id, upload.Succeed(), upload.Failed());
        const auto record = info(upload.Await().value.value()._id).value.value();
        // A given id is kept, while an upload with an empty one must come back under another.
        EXPECT_EQ(record._id == id, !id.empty());
        EXPECT_EQ(record.gameDataId, CorvaneSDK::GameDataID());
        EXPECT_EQ(Download(record.fileUrl), "bytes");
    }
}

} // namespace
} // namespace zarnok
