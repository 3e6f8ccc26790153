// The stand-in server's lobby and relay, as the app's connection sees them.
#include "multiplayer/messages/FrameReader.h"
#include "multiplayer/session/ConnectionManager.h"
#include "multiplayer/session/MessageGroupHandler.h"
#include "tests/support/Frames.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <random>

namespace zarnok {
namespace {

using namespace proto;
using enum MachineStatusCode;
using enum PauseStatusCode;
using enum IngameHandler::Command;
using enum SystemHandler::Command;
using Keys = std::vector<uint8_t>;

// A client without the app's screens: it logs in over the app's own ConnectionManager and keeps
// the frames that nobody has asked for yet, so that a test can ask for different commands in
// another order than they arrived.
class Player {
public:
    LoginResponse Login(const Json& lobbyAnswer, int version = 1)
    {
        // at() throws if the lobby's answer carries no port or token. The port is kept for
        // LoginWith, which therefore needs a Login before it.
        _port = lobbyAnswer.at("data").at("port");
        return LoginWith(lobbyAnswer.at("data").at("token"), version);
    }

    LoginResponse LoginWith(const std::string& token, int version = 1)
    {
        // Frames left from an earlier connection would otherwise pass for answers on this one.
        _inbox.clear();
        _connection.Connect("127.0.0.1", _port);
        EXPECT_TRUE(RunUntil([&] { return _connection.State() == NetworkStatus::CONNECTED; }));
        Send(COMMAND_LOGIN, LoginRequest{.accessCode = token, .gameId = "G", .version = version});
        // A refusal replaces login too, so a token or id that is needed later must be copied
        // first.
        return login = Next<LoginResponse>(COMMAND_LOGIN);
    }

    void Send(auto command, const auto&... body)
    {
        EXPECT_TRUE(_connection.sendMessage(GroupOf(command), command, body...));
    }

    /// The earliest frame with this command that has not been asked for yet.
    template <class M>
    M Next(auto command)
    {
        auto found = _inbox.end();
        const bool arrived = RunUntil([&] {
            // Both queues are emptied on each pass, and only then is the inbox searched, since
            // adding to a deque invalidates the iterators into it.
            std::ranges::move(_connection.getRcvMsgs(), std::back_inserter(_inbox));
            std::ranges::move(_connection.getRcvCorvaneMsgs(), std::back_inserter(_inbox));
            found = std::ranges::find_if(_inbox, [&](const SocketMessage& frame) {
                return frame.groupId == GroupOf(command) && frame.command == command;
            });
            return found != _inbox.end();
        });
        // There is no message to return, so this ends the test instead of noting a failure and
        // going on.
        if (!arrived)
            throw std::runtime_error(fmt::format("no frame {}/{}", GroupOf(command), static_cast<int>(command)));
        // A frame without a body is read as an empty one. The message must be read before the
        // erase, because found points into the inbox.
        auto message = ProtoSerializer<M>::Deserialize(found->buffer.value_or(""));
        _inbox.erase(found);
        return *message;
    }

    // Skips the updates in which input2 is not set, so this gives the next keys reported and not
    // those of the next update. Empty if 600 updates bring none.
    Keys NextKeysOfPlayer2()
    {
        for (int update = 0; update < 600; ++update)
            if (const auto keys = Next<FrameInfo>(COMMAND_FRAME_UPDATE).input2)
                return *keys;
        return {};
    }

    bool IsCutOff() const
    {
        return RunUntil([&] { return _connection.State() == NetworkStatus::NONE; });
    }
    void Leave() { _connection.Disconnect(false); }

    LoginResponse login;

private:
    // The enumeration's type picks the group. The number alone would not do, as the groups share
    // numbers: command 3 is the input in one and the pause in the other.
    static int GroupOf(IngameHandler::Command) { return MessageGroup::INGAME; }
    static int GroupOf(SystemHandler::Command) { return MessageGroup::SYSTEM; }

    int _port = 0;
    ConnectionManager _connection;
    std::deque<SocketMessage> _inbox;
};

class Relay : public testing::Test {
protected:
    Json Lobby(const std::string& call, const std::string& room = {}, const std::string& version = "1")
    {
        return server.Call("POST", "/lobby/room/" + call, {{"gameId", "G"}, {"gameVersion", version}, {"room", room}})
            .Parsed();
    }

    /// Both answer the news that the room is ready; returns the start that follows.
    MessageFrameStart BeReady()
    {
        for (Player* player : {&ann, &bea}) {
            EXPECT_EQ(player->Next<MessageMachineStatusChanged>(COMMAND_MACHINE_STATUS_CHANGED).status->status,
                      STATE_READY);
            player->Send(COMMAND_READY);
        }
        const auto start = ann.Next<MessageFrameStart>(COMMAND_START);
        EXPECT_EQ(bea.Next<MessageFrameStart>(COMMAND_START).state, start.state);
        return start;
    }

    void Play()
    {
        ann.Login(Lobby("create"));
        bea.Login(Lobby("find", ann.login.accessCode));
        EXPECT_EQ(BeReady().frame, 0);
    }

    TestServer server;
    Player ann;
    Player bea;
};

TEST_F(Relay, LobbyMatchesPlayersAndChecksTokens)
{
    const Json ticket = Lobby("quick_join");
    // The login says version 2 where the lobby was told 1. This refusal does not use up the
    // ticket, which still logs in below.
    EXPECT_EQ(ann.Login(ticket, 2).cause, "_MESSAGE_MULTI_OTHER_VERSION");
    EXPECT_FALSE(ann.LoginWith("").result);
    ASSERT_TRUE(ann.Login(ticket).result);
    EXPECT_FALSE(bea.Login(ticket).result) << "a ticket is good once";

    const std::string code = ann.login.accessCode;
    EXPECT_EQ(Lobby("find", "nowhere")["message"], "_MESSAGE_MULTI_ROOM_NOT_FOUND");
    EXPECT_EQ(Lobby("find", code, "2")["message"], "_MESSAGE_MULTI_OTHER_VERSION");
    // A quick join with version 2 must not land in ann's room. This player lives only for the one
    // expression.
    EXPECT_NE(Player().Login(Lobby("quick_join", "", "2"), 2).accessCode, code);
    EXPECT_EQ(bea.Login(Lobby("quick_join")).accessCode, code);
    EXPECT_EQ(Lobby("find", " " + code)["message"], "_MESSAGE_MULTI_ROOM_FULL");
}

TEST_F(Relay, KeepsTapsShorterThanAnUpdate)
{
    server.SetOption("framePerUpdate", "6");
    Play();
    EXPECT_EQ(ann.login.framePerUpdate, 6);
    const auto first = ann.Next<FrameInfo>(COMMAND_FRAME_UPDATE);
    EXPECT_EQ(first.input1, Keys(13));
    EXPECT_EQ(first.input2, Keys(13));

    // Twelve keys are one too few, and that message leaves no trace in the updates. The press of
    // all thirteen and their release follow at once, yet each gets an update of its own.
    for (const Keys& keys : {Keys(12, 1), Keys(13, 1), Keys(13)})
        bea.Send(COMMAND_INPUT, MessageInput{.input = keys});
    EXPECT_EQ(ann.NextKeysOfPlayer2(), Keys(13, 1));
    EXPECT_EQ(ann.NextKeysOfPlayer2(), Keys(13));
}

TEST_F(Relay, RunsAgainOnlyWhenNobodyHoldsAPause)
{
    Play();
    const auto pause = [&](Player& player, PauseStatusCode reason) {
        player.Send(COMMAND_MACHINE_PAUSE, MessagePauseRequest{.status = reason});
        // Read at ann's end even when bea asked, so the relay must tell the other player as well.
        return ann.Next<MessagePauseResponse>(COMMAND_MACHINE_PAUSE).machineStatus->owner;
    };
    const auto resume = [&](Player& player) {
        player.Send(COMMAND_MACHINE_RESUME);
        return *ann.Next<MessageResumeResponse>(COMMAND_MACHINE_RESUME).machineStatus;
    };

    EXPECT_EQ(pause(ann, STATUS_MAINMENU), ann.login.playerId);
    // The first holder stays the owner: ann until she resumes, then bea. The interrupt takes two
    // resumes, one for the return from the background and one for the pause menu, so the machine
    // runs only after the third resume in all.
    EXPECT_EQ(pause(bea, STATUS_INTERRUPT), ann.login.playerId);
    EXPECT_EQ(resume(ann).owner, bea.login.playerId);
    EXPECT_EQ(resume(bea).status, STATE_PAUSEED) << "back from the background, but still in the pause menu";
    EXPECT_EQ(resume(bea).status, STATE_RUNNING);
}

TEST_F(Relay, RestartsBothFromTheUploadedState)
{
    const Keys large(20'000, 7);
    Play();
    bea.Leave();
    EXPECT_EQ(ann.Next<PlayerLeaveResponse>(COMMAND_PLAYER_LEAVE).player->playerId, bea.login.playerId);
    ann.Send(COMMAND_UPLOAD_STATE, UploadGameState{.frame = 500, .state = large});

    // Somebody new takes the seat, and has no game to offer.
    const std::string oldToken = bea.login.reconnectToken;
    bea.Login(Lobby("find", ann.login.accessCode));
    // The higher frame number does not win: 900 comes from a player who has just taken the seat,
    // so the restart uses ann's 500.
    bea.Send(COMMAND_UPLOAD_STATE, UploadGameState{.frame = 900, .state = Keys{1}});
    auto start = BeReady();
    EXPECT_EQ(start.frame, 500);
    EXPECT_EQ(start.state, large);
    EXPECT_EQ(bea.Next<FrameInfo>(COMMAND_FRAME_UPDATE).input1, Keys(13));

    // Both lose their connection before either can upload.
    server.Call("POST", "/control/cut", {{"player", "1"}});
    server.Call("POST", "/control/cut", {{"player", "2"}});
    ASSERT_TRUE(ann.IsCutOff() && bea.IsCutOff());
    // Copied because the refused login below overwrites bea.login. The old token belongs to the
    // player who held the seat before, and is void now that somebody else has it.
    const std::string newToken = bea.login.reconnectToken;
    EXPECT_FALSE(bea.LoginWith(oldToken).result);
    bea.LoginWith(newToken);
    bea.Next<PlayerLeaveResponse>(COMMAND_PLAYER_LEAVE);
    bea.Send(COMMAND_UPLOAD_STATE, UploadGameState{.frame = 600, .state = Keys{2}});
    ann.LoginWith(ann.login.reconnectToken);
    start = BeReady();
    EXPECT_EQ(start.frame, 600);
    EXPECT_EQ(start.state, Keys{2});
}

TEST_F(Relay, PassesOnFramesUpToTheClientsLimitAndHangsUpOnLonger)
{
    // Random bytes, which packing does not shrink. The upload's header and fields take 8 bytes.
    std::independent_bits_engine<std::mt19937, 8, unsigned> random(16);
    // The 8 bytes are 1 for the header, 3 for the frame number 500 with its tag, 1 for the tag of
    // the state and 3 for its length. The frame then fills BUFFER_SIZE exactly, and the 3 bytes
    // more in the check below are the length in front of it.
    Keys state(FrameReader::BUFFER_SIZE - 8);
    std::ranges::generate(state, random);
    const UploadGameState upload{.frame = 500, .state = state};
    ASSERT_EQ(SocketMessage::ToArray(MessageGroup::SYSTEM, COMMAND_UPLOAD_STATE, upload)->size(),
              FrameReader::BUFFER_SIZE + 3);

    Play();
    bea.Leave();
    ann.Next<PlayerLeaveResponse>(COMMAND_PLAYER_LEAVE);
    ann.Send(COMMAND_UPLOAD_STATE, upload);
    bea.Login(Lobby("find", ann.login.accessCode));
    EXPECT_EQ(BeReady().state, state);

    bea.Leave();
    ann.Next<PlayerLeaveResponse>(COMMAND_PLAYER_LEAVE);
    // The number 600 takes two bytes just as 500 does, so this one byte alone puts the frame at
    // BUFFER_SIZE + 1.
    state.push_back(0);
    ann.Send(COMMAND_UPLOAD_STATE, UploadGameState{.frame = 600, .state = state});
    EXPECT_TRUE(ann.IsCutOff());
}

} // namespace
} // namespace zarnok
