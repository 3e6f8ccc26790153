/*
 * Tests the lobby calls against a local test server, and the conversion between room numbers and
 * their base-36 codes. Find turns the SDK's two callbacks into one string, so that success and
 * failure can be compared the same way. Faults added to the server replace its normal answer with
 * a prepared body.
 */
#include "backend/CorvaneSDK.h"
#include "frame/config/GameConfigs.h"
#include "multiplayer/RoomCode.h"
#include "platform/scene/World.h"
#include "tests/support/Frames.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <memory>

namespace zarnok {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class LobbyCalls : public testing::Test {
protected:
    void SetUp() override { GameConfigs::LoadConfig(); }
    // Shutdown ends the world that holds the SDK object while the server, a member of the fixture,
    // still exists. The sdk reference must not be used after it.
    void TearDown() override { World::Shutdown(); }

    /// The relay's host, or the error's code and message.
    std::string Find(const std::string& room)
    {
        // Shared, since a reply that comes after the wait has given up still writes it.
        const auto outcome = std::make_shared<std::string>();
        sdk.FindMachineRequest(
            "G", "7", room, [outcome](const LoobyDataResult& result) { *outcome = result.domain; },
            [outcome](int code, const std::string& message) { *outcome = fmt::format("{} {}", code, message); });
        // An empty string means "no answer yet", so a reply whose host is empty would look like a
        // time-out.
        EXPECT_TRUE(RunUntil([&] { return !outcome->empty(); }));
        return *outcome;
    }

    TestServer server;
    CorvaneSDK& sdk = World::CreateRoot("Backend").Add<CorvaneSDK>();
};

TEST_F(LobbyCalls, OnlyStatus200Succeeds)
{
    EXPECT_EQ(Find("a b&"), "400 _MESSAGE_MULTI_ROOM_NOT_FOUND");
    const auto request = server.Requests("POST /lobby/room/find").at(0);
    // The space and the ampersand have to arrive inside one parameter. Without escaping, the room
    // would be cut off at the ampersand.
    EXPECT_EQ(request.params,
              (std::map<std::string, std::string>{{"gameId", "G"}, {"gameVersion", "7"}, {"room", "a b&"}}));
    EXPECT_THAT(request.headers.at("x-authorization"), StartsWith("Bearer"));

    // The status in the body decides: 201 fails with the body's own code and message even though a
    // host is there. A 200 without data and a body that is not JSON both end in code 102.
    // StartsWith leaves the message after it open.
    const std::pair<const char*, const char*> answers[] = {
        {R"({"status":200,"data":{"domain":"relay"}})", "relay"},
        {R"({"status":201,"code":9,"message":"no","data":{"domain":"relay"}})", "9 no"},
        {R"({"status":200,"data":null})", "102 "},
        {"<html>", "102 "},
    };
    for (const auto& [body, outcome] : answers) {
        server.AddFault({.match = "/lobby/", .kind = "reply", .body = body});
        EXPECT_THAT(Find("a"), StartsWith(outcome)) << body;
    }
}

TEST_F(LobbyCalls, InvitationsNameTheGameAndEndInALink)
{
    EXPECT_THAT(sdk.GenerateLinkInviteToJoinRoom("abc"),
                AllOf(HasSubstr(GameConfigs::gameAlias),
                      EndsWith(" " + server.Url("/api/invite/zbq2?goto=multiplayer&room=abc"))));
    EXPECT_THAT(sdk.GenerateLinkInviteFriend(), EndsWith(" " + server.Url("/api/invite/zbq2?goto=invite")));
}

TEST(RoomCode, IsBase36)
{
    // Worked through for 123456: 2 * 46656 + 23 * 1296 + 9 * 36 + 12, with n as 23 and c as 12,
    // gives 2n9c. The last pair is the largest 32-bit number.
    for (const auto& [number, code] : {std::pair{0u, "0"}, {36u, "10"}, {123456u, "2n9c"}, {4294967295u, "1z141z3"}}) {
        EXPECT_EQ(RoomCodeOf(std::to_string(number)), code);
        EXPECT_EQ(DecodeBase36(code), number);
    }
    EXPECT_EQ(DecodeBase36("2N9C"), 123456u);
    // Two above the largest 32-bit number, and the result wraps to 1.
    EXPECT_EQ(DecodeBase36("1z141z5"), 1u);
    for (const char* code : {"2n-c", "2n9 ", "2n9é"})
        EXPECT_EQ(DecodeBase36(code), std::nullopt);
    // A negative number, one that needs 33 bits and a word all yield an empty code.
    for (const char* text : {"-1", "4294967296", "x"})
        EXPECT_EQ(RoomCodeOf(text), "");
}

} // namespace
} // namespace zarnok
