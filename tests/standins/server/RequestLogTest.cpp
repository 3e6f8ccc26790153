/*
 * Sends requests through the app's own HTTP client to a fresh server and compares the log that the
 * server keeps of them. The log path goes in through the environment, so it is set before the
 * server starts.
 */
#include "platform/codec/Strings.h"
#include "platform/net/Http.h"
#include "platform/scene/Ref.h"
#include "platform/storage/Files.h"
#include "tests/support/Frames.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace zarnok {
namespace {

using testing::UnorderedElementsAre;

TEST(RequestLogTest, NotesEachRouteThatTheAppReachesOnceAndLeavesTheTestsOwnRequestsOut)
{
    // Only this test's server writes here, whatever log the test run keeps.
    const auto log = files::DataFolder() / "requests.log";
    setenv("ZARNOK_REQUEST_LOG", log.c_str(), 1);
    const TestServer server;
    Tracked owner;
    // Waits for each answer before the next request goes out, whatever its status, since refused
    // requests count too.
    const auto exchange = [&](http::Request request) {
        bool answered = false;
        http::Send(&owner, std::move(request), [&](const http::Response&) { answered = true; });
        ASSERT_TRUE(RunUntil([&] { return answered; }));
    };

    const auto time = http::PostForm(server.Url("/api/common/time"), {{"T", "PD"}});
    exchange(time);
    // The repeated request must not add a second line.
    exchange(time);
    exchange(http::Get(server.Url("/api/games/cloud/upload/header/cells/a1")));
    exchange(http::Get(server.Url("/nowhere?x=1")));
    // The marking header, a path under /test/ and the server's own Call each keep a request out of
    // the log.
    exchange({.url = server.Url("/elsewhere"), .headers = {{"X-Test-Call", "1"}}});
    exchange(http::Get(server.Url("/test/made-up")));
    // A fault answers before any route does, and the request still counts.
    server.AddFault({"config", "refuse"});
    exchange(http::Get(server.Url("/CorvaneStandalone/config.txt")));
    server.Call("GET", "/api/games/players/me");

    const auto noted = files::Read(log);
    ASSERT_TRUE(noted);
    // Served requests appear as route patterns, unserved ones as sent with their query. The empty
    // entry follows the last line break.
    EXPECT_THAT(strings::Split(*noted, '\n'),
                UnorderedElementsAre("served POST /api/common/time",
                                     "served GET /api/games/cloud/upload/header/cells/{cell}",
                                     "unserved GET /nowhere?x=1", "served GET /CorvaneStandalone/config.txt", ""));
}

} // namespace
} // namespace zarnok
