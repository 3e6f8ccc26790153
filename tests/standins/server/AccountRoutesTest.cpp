#include "platform/storage/Files.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

constexpr auto kMe = "/api/games/players/me";

TEST(AccountRoutesTest, SignInNeedsTheGameKeyAndAnUnusedAuthCode)
{
    const TestServer server;
    const auto signIn = [&](const std::string& key, const std::string& code) {
        return server.Call("POST", "/tavsso/api/auth/google", {{"gameKey", key}, {"authCode", code}}).Parsed()["code"];
    };
    const auto key = server.Setting("gameKey");
    const auto code = server.AuthCode("Ada");

    EXPECT_EQ(signIn("another game", code), 140);
    // A quote in the code must be treated as data and refused like any unknown code.
    EXPECT_EQ(signIn(key, "' OR 1=1 --"), 140);
    EXPECT_EQ(signIn(key, code), 200);
    // The first sign-in used the code up.
    EXPECT_EQ(signIn(key, code), 140);
}

TEST(AccountRoutesTest, ATokenNamesItsPlayerAcrossRestartsUntilItExpires)
{
    TestServer server;
    const auto token = server.AccessToken("Ada");
    const auto me = [&](const std::string& bearer) { return server.Call("GET", kMe, {}, bearer).Parsed(); };
    const auto ada = me(token)["data"]["playerId"];

    server.Stop();
    const auto database = files::Path(server.Setting("certificate")).replace_filename("server.db");
    // The stopped server's database must not contain the token in plain text.
    EXPECT_EQ(files::Read(database)->find(token), std::string::npos);
    server.Start();

    EXPECT_EQ(me(token)["data"]["playerId"], ada);
    // A second sign-in gives another token but must lead to the same player.
    EXPECT_EQ(me(server.AccessToken("Ada"))["data"]["playerId"], ada);
    EXPECT_NE(me(server.AccessToken("Bea"))["data"]["playerId"], ada);
    EXPECT_EQ(me("")["code"], 141);
    EXPECT_EQ(me("forged")["code"], 141);
    server.ExpireTokens();
    // An expired token answers 142, unlike an unknown one, which answers 141.
    EXPECT_EQ(me(token)["code"], 142);
}

} // namespace
} // namespace zarnok
