/*
 * Runs the SDK's calls for cloud cells against a test server and checks both the result handed
 * back and the requests that the server recorded. Upload turns a pair of callbacks into an outcome
 * to wait for, and NewSave fills slot 0 and describes it. The upload of a new save takes four
 * steps in order: create the cell, fetch the form's fields, post the file to storage, and put the
 * cell's details. Where several cases share a server, a fault is healed or limited to one use, so
 * that it cannot reach the next case.
 */
#include "platform/storage/Prefs.h"
#include "saves/cloud/CellUpload.h"
#include "tests/multiplayer/ScriptedRelay.h"
#include "tests/saves/SavesFixture.h"

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CloudCells : public SavesFixture {
protected:
    // The callbacks write into a local outcome, so it has to be awaited here before it goes out of
    // scope. Success leaves a value and code 0, failure a code without a value.
    static Outcome<GameCellDTO> Upload(const CellUpload& upload)
    {
        Outcome<GameCellDTO> outcome;
        Sdk().UploadSave_New(upload, outcome.Succeed(), outcome.Failed());
        return outcome.Await();
    }

    // The slot is written first because its checksum is read from it. The fields are given by
    // position and must follow the order of CellUpload; bytes, replaces and place keep their
    // defaults.
    static CellUpload NewSave()
    {
        WriteSlot(0, "abc");
        return {GameSave::Instance().GetSlotPath(0),
                "",
                GameSave::Instance().GetSlotChecksum(0),
                0,
                kCloudTime,
                "JP",
                true};
    }
};

TEST_F(CloudCells, TheServerRefusesAWriteThatBelievesTheCellHoldsAnotherSave)
{
    SignIn();
    CellUpload upload = NewSave();
    // With the new cell's id in it, the same upload writes to that cell from here on instead of
    // creating another.
    upload.cellID = Upload(upload).value.value().gameCellId;
    const std::string stored = upload.checksum;
    WriteSlot(0, "later");
    upload.checksum = GameSave::Instance().GetSlotChecksum(0);
    upload.bytes = "later";

    struct Case {
        std::optional<std::string> replaces;
        bool accepted;
    };
    // The accepted case has to come last, because it changes the cell: once that holds "later",
    // the checksum of "abc" no longer matches it.
    for (const auto& [replaces, accepted] : {Case{"", false}, Case{"0123", false}, Case{stored, true}}) {
        upload.replaces = replaces;
        const auto outcome = Upload(upload);
        EXPECT_EQ(outcome.value.has_value(), accepted) << *replaces;
        EXPECT_EQ(outcome.code, accepted ? 0 : CorvaneSDK::ERR_CELL_CHANGED) << *replaces;
    }
    EXPECT_THAT(CloudContents(), ElementsAre("later"));
    // A backend that knows nothing of the field, as one without it: the last write wins.
    upload.replaces.reset();
    // The slot's file still holds "later", so finding "abc" in the cloud shows that the given
    // bytes are sent, not the file.
    upload.bytes = "abc";
    upload.checksum = stored;
    EXPECT_TRUE(Upload(upload).value);
    EXPECT_THAT(CloudContents(), ElementsAre("abc"));

    // A new cell names its place among the game's cells, which is 1 now.
    for (const auto& [place, created] : {std::pair{0, false}, std::pair{2, false}, std::pair{1, true}}) {
        // With one cell stored, place 0 is taken and place 2 would leave a gap, so both are
        // refused.
        CellUpload second = NewSave();
        second.place = place;
        const auto outcome = Upload(second);
        EXPECT_EQ(outcome.value.has_value(), created) << place;
        EXPECT_EQ(outcome.code, created ? 0 : CorvaneSDK::ERR_CELL_CHANGED) << place;
    }
    // Two cells, not four: a refused creation leaves no empty cell behind.
    EXPECT_THAT(CloudContents(), ElementsAre("abc", "abc"));
}

TEST_F(CloudCells, AnUploadCreatesPostsAndDescribesItsCell)
{
    SignIn();
    const GameCellDTO cell = Upload(NewSave()).value.value();
    // The day comes before the month: 1577934245000 ms is 2 January 2020, 03:04:05 UTC.
    EXPECT_EQ(cell.dateUpdate, "02/01/2020 03:04:05");

    const auto requests = server.Requests("/api/games/cloud/");
    // The post to storage has a path of its own and is not among these three.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, "platform=1&lang=JP&cheat=True&category=0");
    EXPECT_EQ(requests[1].line, "GET /api/games/cloud/upload/header/cells/" + cell.gameCellId);
    EXPECT_EQ(requests[2].headers.at("x-http-method-override"), "PUT");
    // The checksum is the MD5 of "abc" in upper case, and the date is sent as Unix milliseconds.
    EXPECT_EQ(requests[2].body, "id=" + cell.gameCellId +
                                    "&checksum=900150983CD24FB0D6963F7D28E17F72&hoursNumber=0&updateDate=1577934245000"
                                    "&platform=1&lang=JP&cheat=True&category=0");

    const auto post = server.Requests("/storage/upload").at(0);
    // Storage is reached through the signed form alone, so the account's headers must not travel
    // there.
    EXPECT_FALSE(post.headers.contains("x-authorization") || post.headers.contains("x-game"));
    // This field says where to post and is not part of the form.
    EXPECT_FALSE(post.params.contains("actionUrl"));
    EXPECT_EQ(post.params.at("Content-Type"), "text/plain");
    // Each dot matches any character, so this checks the shape of the time, not its value.
    EXPECT_THAT(prefs::GetString("corvane_cloud_save_last_timestamp"), testing::MatchesRegex("../../.... ..:..:.."));
    EXPECT_THAT(CloudContents(), ElementsAre("abc"));

    Outcome<GameCellDTO> deletion;
    Sdk().DeleteSave_New(cell.gameCellId, deletion.Succeed(), deletion.Failed());
    EXPECT_TRUE(deletion.Await().value);
    EXPECT_THAT(CloudContents(), IsEmpty());
}

TEST_F(CloudCells, ACellIdFromTheServerStaysOneSegmentOfThePath)
{
    SignIn();
    Outcome<GameCellDTO> deletion;
    // Unescaped, the slashes would add path segments, the question mark would start a query and
    // the hash would cut off the rest.
    Sdk().DeleteSave_New("a/../b?x=1#", deletion.Succeed(), deletion.Failed());
    // The result does not matter here; the wait only makes sure that the request has been made.
    deletion.Await();
    EXPECT_EQ(server.Requests("/cells/a").at(0).line, "DELETE /api/games/cloud/cells/a%2F..%2Fb%3Fx%3D1%23");
}

TEST_F(CloudCells, StorageGetsThePresignedFieldsInTheOrderOfTheAnswer)
{
    SignIn();
    ScriptedRelay storage; // a bare socket, since the server does not keep the order
    server.AddFault({"upload/header", "reply",
                     fmt::format(R"({{"status":200,"data":{{"z":1,"actionUrl":"http://127.0.0.1:{}/","a":"b"}}}})",
                                 storage.Port())});
    // No callbacks are needed, since the test reads what arrives at the socket.
    Sdk().UploadSave_New(NewSave(), {}, {});
    ASSERT_TRUE(storage.Accept());
    // The answer names z before a, so fields sorted by name would fail here. The number 1 is sent
    // as plain text, and the file follows the fields.
    for (const char* part : {"\"z\"\r\n\r\n1\r\n", "\"a\"\r\n\r\nb\r\n", "\"Content-Type\"", "\"file\"", "abc"})
        ASSERT_TRUE(storage.Expect(part)) << part;
}

TEST_F(CloudCells, EachFailureOfAnUploadHasItsCode)
{
    // Without a sign-in the call fails on the device, before a request goes out.
    EXPECT_EQ(Upload(NewSave()).code, 401);
    EXPECT_THAT(server.Requests("/cloud/"), IsEmpty());
    SignIn();
    EXPECT_EQ(Upload({.localFilePath = files::DataFolder() / "missing.sav"}).code, 404);

    const std::string create = "POST /api/games/cloud/cells";
    // An answer that cannot be used, or a failed post, gives 102, while a code that the server
    // itself names, such as 77, is passed on.
    const std::pair<TestServer::Fault, int> cases[] = {
        {{create, "reply", R"({"status":200,"data":{}})"}, 102},
        {{"upload/header", "reply", R"({"status":200,"data":{"key":"k"}})"}, 102},
        {{"upload/header", "reply", R"({"status":200,"data":{"actionUrl":"file:///tmp/x"}})"}, 102},
        {{"/storage/upload", "fail"}, 102},
        {{"PUT /api", "reply", R"({"status":203,"code":77,"data":{}})"}, 77},
    };
    for (const auto& [fault, code] : cases) {
        server.AddFault(fault);
        EXPECT_EQ(Upload(NewSave()).code, code) << fault.match << fault.body;
        server.Heal();
    }
    // None of the failed uploads may leave a time of last success.
    EXPECT_FALSE(prefs::HasKey("corvane_cloud_save_last_timestamp"));
}

TEST_F(CloudCells, TheListIsReadAsJsonWhateverSurroundsIt)
{
    // The second holds the list as a collection record.
    for (const char* body : {R"({"message":"data","status":201,"data":[null,{"gameCellId":"a"}],"x":"]"})",
                             R"({"status":200,"data":{"data":[{"gameCellId":"a","extra":null}]}})"}) {
        // The first body has "data" as a value and a bracket inside a string, which would mislead
        // a search through the text. Its null entry is skipped, so both bodies yield one cell.
        server.AddFault({.match = "cells/data", .kind = "reply", .body = body, .times = 1});
        Outcome<std::vector<GameCellDownloadDTO>> list;
        Sdk().GetGameCellList_New(list.Succeed(), list.Failed());
        EXPECT_THAT(list.Await().value.value(), ElementsAre(testing::Field(&GameCellDownloadDTO::gameCellId, "a")))
            << body;
    }
}

TEST_F(CloudCells, TheServerKeepsCellsFromOtherPlayersAndOverARestart)
{
    SignIn("Ada");
    const std::string id = PutInCloud("Ada's save");

    // Bea's calls go straight to the server with her token, beside the SDK's own session.
    const std::string bea = server.AccessToken("Bea");
    EXPECT_THAT(server.Call("GET", "/api/games/cloud/download/cells/data", {}, bea).Parsed()["data"], IsEmpty());
    for (const auto& [method, path] :
         {std::pair{"GET", "upload/header/cells/"}, {"PUT", "cells/"}, {"DELETE", "cells/"}})
        EXPECT_EQ(server.Call(method, "/api/games/cloud/" + (path + id), {}, bea).Parsed()["status"], 404) << method;

    // Bea gets a cell of her own so that her signature is a genuine one, which still must not open
    // Ada's object for reading or writing.
    const std::string own =
        server.Call("POST", "/api/games/cloud/cells", {{"platform", "1"}}, bea).Parsed()["data"]["gameCellId"];
    const std::string signature =
        server.Call("GET", "/api/games/cloud/upload/header/cells/" + own, {}, bea).Parsed()["data"]["signature"];
    EXPECT_EQ(server.Call("GET", "/storage/objects/cell-" + id + "?signature=" + signature).status, 403);
    EXPECT_EQ(
        server.Call("POST", "/storage/upload", {{"key", "cell-" + id}, {"signature", signature}, {"file", "x"}}).status,
        403);

    server.Stop();
    server.Start();
    // Bea's empty cell is not listed, so these are Ada's cells alone, read again after the
    // restart.
    EXPECT_THAT(CloudContents(), ElementsAre("Ada's save"));
}

} // namespace
} // namespace zarnok
