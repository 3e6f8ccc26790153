// The real app against a relay that says exactly what each test wants.
#include "frame/GameManager.h"
#include "multiplayer/WifiSignalUIController.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "tests/multiplayer/ScriptedRelay.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

// Player "a" in room "r", which waits 45 s.
const std::string kLoggedIn = Hex("12 20 08 01 1A 01 61 22 01 72 28 2D 3A 02 08 02 42 01 74");
// Result 0 and the cause "No", which the dialogs show as it stands. The length byte 07 counts what
// follows it: the header 20, the four bytes 08 00 12 02 and the two letters.
const std::string kRefused = Hex("07 20 08 00 12 02") + "No";
const std::string kReady = Hex("05 22 0A 02 08 03");

/// A pause (0x23) or a resume (0x24) that leaves the machine paused by this player.
std::string PausedBy(char owner, char header = 0x23)
{
    // The two frames keep the machine status in different fields: the pause has it in field 3 (1A)
    // after a field 1, the resume has it alone in field 2 (12). Hence the lengths 0A and 08, both
    // of which count the owner's letter appended at the end.
    return header == 0x23 ? Hex("0A 23 08 01 1A 05 08 05 12 01") + owner : Hex("08 24 12 05 08 05 12 01") + owner;
}

// Each test starts in the online dialog, with a lobby that sends players to the scripted relay. It
// then takes turns between steps for the app and frames from the relay, so that the app has
// reached a known point before the next one.
class OnlineFlows : public testing::Test {
protected:
    void SetUp() override
    {
        SendPlayersTo(relay.Port());
        prefs::SetInt("KEY_USER_AGE", 30);
        StartApp("MainMenu");
        ASSERT_TRUE(Drive("open DialogMultiplayer ONLINE"));
    }

    // Answers the requests under /lobby/ with this port and the token "ticket", whatever room they
    // ask for. The tests count on one answer serving several requests, and on a later call taking
    // precedence over an earlier one.
    void SendPlayersTo(int port)
    {
        const Json answer{{"status", 200}, {"data", {{"domain", "127.0.0.1"}, {"port", port}, {"token", "ticket"}}}};
        server.AddFault({.match = "/lobby/", .kind = "reply", .body = answer.dump()});
    }

    /// Takes the steps, and answers the login that they lead to.
    testing::AssertionResult LogIn(std::string_view steps, const std::string& answer)
    {
        if (auto driven = Drive(steps); !driven)
            return driven;
        // Accept drops the connection of an earlier login, and finding "ticket" shows that the
        // client passed on the lobby's token.
        if (!relay.Accept() || !relay.Expect("ticket"))
            return testing::AssertionFailure() << "no login";
        relay.Send(answer);
        return testing::AssertionSuccess();
    }

    TestServer server;
    ScriptedRelay relay;
};

TEST_F(OnlineFlows, TheMenuTellsWhatWentWrongAndLetsThePlayerTryAgain)
{
    ASSERT_TRUE(LogIn("tap BtnQuick", kRefused));
    EXPECT_TRUE(relay.ExpectHangUp());
    ASSERT_TRUE(LogIn("expect text No\ntap BtnOK\ntap BtnQuick", ""));
    // The login is still unanswered here, so the client sees a lost connection and not a refusal.
    relay.HangUp();
    ASSERT_TRUE(Drive("expect text _MESSAGE_CONNECTION_LOST\ntap BtnOK"));

    // Nothing can listen on port 0, so the lobby's answer is good but the connection after it
    // fails.
    SendPlayersTo(0);
    ASSERT_TRUE(Drive("tap BtnQuick\nexpect text _MESSAGE_CONNECTION_FAILED\ntap BtnOK"));
    server.AddFault({.match = "/lobby/", .kind = "reply", .body = R"({"status":500})"});
    ASSERT_TRUE(Drive("tap BtnQuick\nexpect text _MESSAGE_MULTI_SERVER_ERROR\ntap BtnOK"));

    SendPlayersTo(relay.Port());
    ASSERT_TRUE(LogIn("tap BtnCreate", kLoggedIn));
    EXPECT_TRUE(Drive("expect dialog DiaLogCreateJoinHost\npad dpad/down\nexpect all reachable"));
}

TEST_F(OnlineFlows, JoiningWorksAfterAnUnknownRoomAndARefusedLogin)
{
    constexpr auto kJoin = "tap BtnJoin\nexpect disabled BtnConfirm\ntap InputRoomCode\ntype r\nkey Return";
    // Takes away the answer from SetUp, so that the lobby itself looks for the room r and does not
    // find it.
    server.Heal();
    ASSERT_TRUE(Drive(kJoin));
    ASSERT_TRUE(Drive("expect text _MESSAGE_MULTI_ROOM_NOT_FOUND\ntap BtnOK\nexpect dialog DialogMultiplayer"));

    SendPlayersTo(relay.Port());
    ASSERT_TRUE(LogIn(kJoin, kRefused));
    ASSERT_TRUE(LogIn("expect text No\ntap BtnOK\ntap BtnConfirm", kLoggedIn + kReady));
    EXPECT_TRUE(Drive("expect scene Game"));
}

TEST_F(OnlineFlows, ClosingAWaitingDialogLeavesTheRoom)
{
    constexpr auto kBackInMenu = "expect dialog DialogMultiplayer";
    // In the last row the login stays unanswered. Closing then leaves no dialog at all, so its
    // last step opens the online dialog again.
    const struct {
        const char* steps;
        std::string answer;
        const char* close;
        const char* after;
    } waits[] = {{"tap BtnQuick", kLoggedIn, "key Escape", kBackInMenu},
                 {"tap BtnQuick", kLoggedIn, "tap BtnNegative", kBackInMenu},
                 {"tap BtnCreate", kLoggedIn, "key Escape", kBackInMenu},
                 {"tap BtnCreate", "", "key Escape", "expect no dialog\nopen DialogMultiplayer ONLINE"}};
    for (const auto& [steps, answer, close, after] : waits) {
        ASSERT_TRUE(LogIn(steps, answer));
        // The client must have handled the login before the dialog closes. Otherwise the first
        // three rows could slip into the case of the last one, a login still under way.
        ASSERT_TRUE(relay.Sync());
        ASSERT_TRUE(Drive(fmt::format("{}\nwait 0.5\n{}", close, after))) << steps << " " << close;
        EXPECT_TRUE(relay.ExpectHangUp()) << steps << " " << close;
    }
}

TEST_F(OnlineFlows, QuickJoinGivesUpAndRetriesInANewRoom)
{
    ASSERT_TRUE(LogIn("tap BtnQuick", kLoggedIn));
    ASSERT_TRUE(Drive("expect dialog DialogQuickJoinRoom"));
    World::RunFrame(30);
    ASSERT_TRUE(relay.ExpectHangUp());

    ASSERT_TRUE(LogIn("expect text _DIALOG_WAITING_MULTI_CONTENT_QUICKJOIN_2\ntap BtnRetry", kLoggedIn));
    // The retry asks the lobby to create a room instead of looking for one, and this is the only
    // such request.
    EXPECT_EQ(server.Requests("room/create").size(), 1u);
    ASSERT_TRUE(Drive("expect hidden BtnRetry"));
    relay.Send(kReady);
    EXPECT_TRUE(Drive("expect scene Game"));
}

TEST_F(OnlineFlows, QuickJoinOffersARetryAfterALostRoomOrARefusedLogin)
{
    ASSERT_TRUE(LogIn("tap BtnQuick", kLoggedIn));
    ASSERT_TRUE(Drive("expect dialog DialogQuickJoinRoom\nexpect hidden BtnRetry"));
    relay.HangUp();
    ASSERT_TRUE(Drive("expect text _DIALOG_WAITING_MULTI_CONTENT_QUICKJOIN_2\nexpect text _DIALOG_BUTTON_QUIT"));

    ASSERT_TRUE(LogIn("tap BtnRetry", kRefused));
    EXPECT_TRUE(relay.ExpectHangUp());
    ASSERT_TRUE(Drive("expect text No\nexpect visible BtnRetry\ntap BtnNegative\nexpect dialog DialogMultiplayer"));
}

TEST_F(OnlineFlows, AHostWhoseRelayHangsUpIsToldAndBackInTheMenu)
{
    ASSERT_TRUE(LogIn("tap BtnCreate", kLoggedIn));
    ASSERT_TRUE(Drive("expect dialog DiaLogCreateJoinHost"));
    relay.HangUp();
    EXPECT_TRUE(Drive("expect text _MESSAGE_CONNECTION_LOST\ntap BtnOK\nexpect dialog DialogMultiplayer"));
}

TEST_F(OnlineFlows, PausesChangeHands)
{
    ASSERT_TRUE(LogIn("tap BtnQuick", kLoggedIn + kReady));
    ASSERT_TRUE(relay.Expect(Hex("01 01")));
    ASSERT_TRUE(Drive("tap BtnPause\ntap BtnMainMenu\nexpect dialog Dialog2Buttons"));
    // Three bytes follow the length: the header 23 and field 1 with the reason 1. This is only a
    // request; which dialog comes next depends on the owner in the relay's answer.
    ASSERT_TRUE(relay.Expect(Hex("03 23 08 01")));

    // The other player was quicker, and then resumes while this one's pause still stands.
    relay.Send(PausedBy('b'));
    ASSERT_TRUE(Drive("expect text _DIALOG_WAITING_MULTI_CONTENT_WAITING_1"));
    relay.Send(PausedBy('a', 0x24));
    ASSERT_TRUE(Drive("expect dialog DialogPause\ntap BtnResume\nexpect no dialog\nexpect game playing"));
    EXPECT_TRUE(relay.Expect(Hex("01 24")));

    // The bytes of PausedBy('b') except for the status, 04 in place of 05. A pause answer that
    // says the machine is running contradicts itself, and the client shows an error.
    relay.Send(Hex("0A 23 08 01 1A 05 08 04 12 01 62"));
    EXPECT_TRUE(Drive(R"(expect text "Error with cloudState:STATE_RUNNING owner:b")"));
}

TEST_F(OnlineFlows, TheSignalIndicatorIsOpaqueForAWhileAfterATap)
{
    ASSERT_TRUE(LogIn("tap BtnQuick", kLoggedIn + kReady));
    ASSERT_TRUE(Drive("expect scene Game\ntap WifiSignal"));
    // A reference, so that the checks below read the colour as the frames change it: still opaque
    // after 4, half transparent after 6 in all.
    const Color& color = World::Find<WifiSignalUIController>()->object().Get<ui::Image>()->color;
    World::RunFrame(4);
    EXPECT_EQ(color.a, 1);
    World::RunFrame(2);
    EXPECT_EQ(color.a, 0.5f);
}

TEST_F(OnlineFlows, ALossDuringTheFadeReachesThePlayScene)
{
    ASSERT_TRUE(LogIn("tap BtnQuick", kLoggedIn + kReady));
    ASSERT_TRUE(RunUntil([] { return GameManager::modePlay == GameManager::PlayingMode::Multiplayer_Online; }));
    relay.HangUp();
    ASSERT_TRUE(Drive("expect scene Game\ntap BtnRetry"));

    ASSERT_TRUE(relay.Accept());
    // The retry logs in with "t", the token in field 8 of kLoggedIn, and not with the lobby's
    // "ticket". The length byte is left out of the check, so further fields may follow.
    ASSERT_TRUE(relay.Expect(Hex("20 0A 01 74")));
    // A refusal without a cause, unlike kRefused, so the client shows a text of its own.
    relay.Send(Hex("03 20 08 00"));
    EXPECT_TRUE(Drive("expect text \"Exception in server-side\"\ntap BtnOK\nexpect scene MainMenu"));
}

TEST_F(OnlineFlows, ClosingTheRoomDialogDuringTheFadeKeepsTheConnection)
{
    ASSERT_TRUE(LogIn("tap BtnCreate", kLoggedIn + kReady));
    ASSERT_TRUE(RunUntil([] { return GameManager::modePlay == GameManager::PlayingMode::Multiplayer_Online; }));
    GameManager::CurrenetScene()->CloseCurrentDialog(BaseGameDialog::BUTTON_ACTION_CLOSE);
    EXPECT_TRUE(relay.Expect(Hex("01 01")));
}

TEST(OnlineButton, NeedsAConnectionAndAPlayerWhoIsOldEnough)
{
    prefs::SetInt("KEY_USER_AGE", 30);
    StartApp();
    ASSERT_TRUE(Drive(R"(
        open DialogStartGame
        network off
        expect disabled BtnOnline
        network on
        expect enabled BtnOnline
        tap Close
        expect no dialog
        wait 1
        pref KEY_USER_AGE int 8
        open DialogStartGame
        expect disabled BtnOnline)"));
}

TEST(LocalRooms, BadAddressesAndCodesAreReported)
{
    // No interface has this address, which is set aside for documentation.
    settings::Merge({{"ownAddress", "192.0.2.1"}});
    StartApp();
    // Three characters leave BtnConfirm disabled and Return without effect; with one more the code
    // is tried, and fails. In base 36 zik0zi is 2147483646, or 7F FF FF FE in hex, which gives the
    // address named at the end.
    EXPECT_TRUE(Drive(R"(
        open DialogMultiplayer LOCAL
        expect hidden BtnQuick
        tap BtnCreate
        expect text _DIALOG_CREATEJOIN_CONTENT_INIT_FAIL
        tap BtnOK
        tap BtnJoin
        expect focus InputRoomCode
        key Return
        type 000
        expect disabled BtnConfirm
        key Return
        expect no text _DIALOG_CREATEJOIN_CONTENT_INIT_FAIL
        tap InputRoomCode
        type 0
        key Return
        expect text _DIALOG_CREATEJOIN_CONTENT_INIT_FAIL
        tap BtnOK
        tap DiaLogCreateJoinHost/Close
        tap BtnJoin
        tap InputRoomCode
        type zik0zi
        tap BtnConfirm
        expect text _DIALOG_CREATEJOIN_CONTENT_WRONG_CODE
        tap BtnOK
        expect dialog DiaLogCreateJoinHost
        pad dpad/down
        expect all reachable)")); // zik0zi is 127.255.255.254, where nobody waits
}

} // namespace
} // namespace zarnok
