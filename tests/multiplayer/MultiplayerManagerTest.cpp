/*
 * Tests the online client against a scripted relay, and on their own the frame queue and the
 * pinger it relies on. The fixture connects once, then the tests send raw frames and compare the
 * events that reach the listener, in order, and the state left in the client. System frames turn
 * into events directly, while in-game frames wait until CorvaneUpdate takes them. Times and frame
 * numbers are passed in, so the limits of the queue and the pinger can be checked exactly.
 */
#include "multiplayer/MultiplayerManager.h"

#include "platform/scene/World.h"
#include "tests/multiplayer/ScriptedRelay.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using enum MultiEvent;
using enum proto::MachineStatusCode;
using testing::ElementsAre;

class OnlineClient : public testing::Test, public Tracked {
public:
    void OnEvent(MultiEvent e, const MultiEventData& data)
    {
        events.push_back(e);
        // Keeps only the latest payload of each event, whereas events keeps every occurrence.
        payloads[e] = data;
    }

protected:
    void SetUp() override
    {
        // Listeners are added before Connect so that the first CONNECTION_SUCCESS is not missed.
        client.addListeners(listener,
                            {CONNECTION_SUCCESS, CONNECTION_FAILED, CONNECTION_LOST, LOGIN_SUCCESS, LOGIN_FAILED,
                             STATUS_CHANGED, PLAYER_PAUSED, PLAYER_RESUMED, PLAYER_LEAVE, PLAYER_JOIN, INGAME_READY});
        client.Connect("localhost", relay->Port());
        ASSERT_TRUE(relay->Accept());
        ASSERT_TRUE(Await(CONNECTION_SUCCESS));
    }

    void TearDown() override { World::Shutdown(); }

    bool Await(MultiEvent e)
    {
        // Stricter than waiting for one event: whatever has arrived must be exactly this one, so
        // an extra or different event fails. The list is emptied for the next step.
        return RunUntil([&] { return !events.empty(); }) && std::exchange(events, {}) == std::vector{e};
    }

    void Receive(std::string_view hex)
    {
        relay->Send(Hex(hex));
        // The tests look at events directly after Receive, so the client must have dealt with the
        // frames by then. A failed assertion here leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(relay->Sync());
    }

    // Optional so that a test can destroy the relay early and have a port on which nobody listens.
    std::optional<ScriptedRelay> relay{std::in_place};
    MultiplayerManager& client = World::CreateRoot("Client").Add<MultiplayerManager>();
    EventDelegate listener{this, &OnlineClient::OnEvent};
    std::vector<MultiEvent> events;
    std::map<MultiEvent, MultiEventData> payloads;
};

// Success, player "a", room "r", 45 s, waiting, reconnect token "t".
constexpr auto kLogin = "12 20 08 01 1A 01 61 22 01 72 28 2D 3A 02 08 02 42 01 74";

TEST_F(OnlineClient, FollowsTheRoom)
{
    Receive(kLogin);
    EXPECT_EQ(client.accessKey, "r");
    EXPECT_EQ(client.wattingSeconds, 45);
    EXPECT_EQ(client.cloudState.status, STATE_WAITTING_PLAYER);

    // Player "b" joins, then the room's status changes to 3, the value that IsRoomReady accepts
    // below.
    Receive("06 26 0A 03 0A 01 62  05 22 0A 02 08 03");
    // Player "a" pauses, and the message carries a new status with "a" as the owner.
    Receive("0F 23 08 01 12 03 0A 01 61 1A 05 08 05 12 01 61");
    EXPECT_EQ(client.cloudState.owner, "a");
    Receive("0A 24 0A 03 0A 01 62 12 02 08 04");
    EXPECT_FALSE(client.needBackupState);
    // Player "b" leaves; then comes a login answer without success, cause or status.
    Receive("06 25 0A 03 0A 01 62  03 20 08 00");

    EXPECT_THAT(events, ElementsAre(LOGIN_SUCCESS, PLAYER_JOIN, STATUS_CHANGED, PLAYER_PAUSED, PLAYER_RESUMED,
                                    PLAYER_LEAVE, LOGIN_FAILED));
    EXPECT_TRUE(IsRoomReady(payloads[STATUS_CHANGED]));
    // The flag tells whether this client caused the event. The login named it "a", so the pause by
    // "a" is its own and the resume by "b" is not.
    EXPECT_TRUE(std::get<bool>(payloads[PLAYER_PAUSED]));
    EXPECT_FALSE(std::get<bool>(payloads[PLAYER_RESUMED]));
    EXPECT_EQ(std::get<proto::PlayerInfo>(payloads[PLAYER_LEAVE]).playerId, "b");
    EXPECT_EQ(std::get<std::string>(payloads[LOGIN_FAILED]), "");
    // It was still false after the resume, so it is the leave that asks for a backup of the state.
    EXPECT_TRUE(client.needBackupState);
    EXPECT_EQ(client.cloudState.status, STATE_RUNNING) << "a message without a status leaves the last one";
}

TEST_F(OnlineClient, SkipsOnlyTheSystemFrameThatDoesNotDecode)
{
    // A login answer without its required field, a status with the unknown value 7, a command
    // meant for the relay and a frame of group 2 are passed over. The valid status after them
    // still arrives, and no CONNECTION_LOST is raised.
    Receive("01 20  05 22 0A 02 08 07  03 27 08 00  01 40  05 22 0A 02 08 03");
    EXPECT_THAT(events, ElementsAre(STATUS_CHANGED));
}

// A relay's encoder writes an answer whose fields are all unset as a frame without body; the upload hangs on the leave.
TEST_F(OnlineClient, TakesAFrameWithoutBodyAsAnAnswerWithoutFields)
{
    Receive(kLogin);
    events.clear();
    // In order: join, status, resume, leave. The status frame brings no status, so it raises no
    // event and the one from the login stays.
    Receive("01 26  01 22  01 24  01 25");
    EXPECT_THAT(events, ElementsAre(PLAYER_JOIN, PLAYER_RESUMED, PLAYER_LEAVE));
    EXPECT_TRUE(client.needBackupState);
    EXPECT_EQ(client.cloudState.status, STATE_WAITTING_PLAYER);

    events.clear();
    Receive("01 23  01 20");
    EXPECT_THAT(events, ElementsAre()) << "a pause or a login answer has a required field";
}

TEST_F(OnlineClient, ReconnectsWithTheLastTokenAndTheSameListeners)
{
    Receive(kLogin);
    events.clear();
    relay->HangUp();
    ASSERT_TRUE(Await(CONNECTION_LOST));

    // The second time round, the connection is still open.
    for (int attempt = 0; attempt < 2; ++attempt) {
        client.Reconnect();
        ASSERT_TRUE(relay->Accept());
        // Await accepts no other event, so replacing a connection that is still open must not
        // report it as lost.
        ASSERT_TRUE(Await(CONNECTION_SUCCESS));
        // The room's state belongs to the old connection and starts over, while the token is kept.
        EXPECT_EQ(client.cloudState.status, STATE_INIT);
        client.sendLogin("g", 7);
        // Field 1 is the token "t" from the login answer, followed by "g" and 7. No new login
        // answer arrives between the rounds, so the second one shows that the token is not used
        // up.
        EXPECT_TRUE(relay->Expect(Hex("09 20 0A 01 74 12 01 67 18 07")));
    }
}

TEST_F(OnlineClient, ReportsBadStreamsAndRefusedConnections)
{
    relay->Send(Hex("FF FF FF FF 0F"));
    EXPECT_TRUE(Await(CONNECTION_LOST));

    // Cut to 16 bits, this number would be the relay's own port and the connection would succeed.
    // It has to be refused instead.
    client.Connect("127.0.0.1", relay->Port() + 65536);
    EXPECT_TRUE(Await(CONNECTION_FAILED));
    // Read before the relay is destroyed, as it can no longer be asked afterwards.
    const int port = relay->Port();
    relay.reset();
    client.Connect("127.0.0.1", port);
    EXPECT_TRUE(Await(CONNECTION_FAILED));
}

TEST_F(OnlineClient, ListenersGoWithRemovalOrANewConnection)
{
    // A newly built delegate removes the registered one, so delegates are compared by object and
    // method. This form removes it for one event only, so PLAYER_LEAVE still gets through.
    client.removeListener(PLAYER_JOIN, EventDelegate(this, &OnlineClient::OnEvent));
    client.fire(PLAYER_JOIN);
    client.fire(PLAYER_LEAVE);
    client.removeListener(EventDelegate(this, &OnlineClient::OnEvent));
    client.fire(PLAYER_LEAVE);

    // The old connection is still open here, and Connect drops the listeners along with it, even
    // these new ones. They stay after a lost or failed connection, as the test above shows, and
    // after Reconnect.
    client.addListeners(listener, {CONNECTION_SUCCESS, CONNECTION_LOST});
    client.Connect("127.0.0.1", relay->Port());
    ASSERT_TRUE(relay->Accept());
    ASSERT_TRUE(relay->Sync());
    EXPECT_THAT(events, ElementsAre(PLAYER_LEAVE));
}

TEST_F(OnlineClient, InGameFramesWaitForTheEmulationThread)
{
    // A start without a body, which counts as frame 0, and two empty updates. They are held back,
    // so the queue still reports -1.
    Receive("01 02 00 00");
    EXPECT_EQ(client.frames.MaxFrame(), -1);

    // Stands in for the emulation thread. It is joined before the queue is read, so the two never
    // touch it at once.
    std::thread([&] { EXPECT_TRUE(client.CorvaneUpdate()); }).join();
    EXPECT_EQ(client.frames.MaxFrame(), 2);
    // The event was caused on the other thread but is delivered only when frames run on this one,
    // which Await does next.
    EXPECT_THAT(events, ElementsAre());
    EXPECT_TRUE(Await(INGAME_READY));
    EXPECT_EQ(client.cloudState.status, STATE_RUNNING);
}

TEST(FrameQueue, AnUpdateReleasesItsFramesWithTheKeysOnTheFirst)
{
    FrameQueue frames;
    frames.SetFramePerUpdate(2);
    frames.onCloudStart(0, {});
    frames.FrameUpdate(proto::FrameInfo{.status = 7});
    frames.FrameUpdate(std::nullopt);

    std::vector<int> seen;
    // Ends at the first frame that has not been released, which is 6 here.
    for (int frame = 0; const auto info = frames.getAvailableFrame(frame); ++frame)
        seen.push_back(info->status);
    // Two frames belong to the start and two to each update. The status 7 appears on frame 2, the
    // first of its update, and not on frame 3.
    EXPECT_THAT(seen, ElementsAre(0, 0, 7, 0, 0, 0));
}

TEST(FrameQueue, NoNumberFromTheRelayOverflows)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Each case holds frames per update, start frame and expected last frame. A rate of 0 or less
    // counts as 1, so 5 becomes 6, and a negative start counts as 0, so one update gives 1. Sums
    // that would overflow stop at kLastFrame.
    const std::array<int, 3> cases[] = {
        {0, 5, 6}, {kMin, kMin, 1}, {kMax, 5, FrameQueue::kLastFrame}, {1, kMax, FrameQueue::kLastFrame}};
    for (const auto [framePerUpdate, start, maxFrame] : cases) {
        FrameQueue frames;
        frames.SetFramePerUpdate(framePerUpdate);
        frames.onCloudStart(start, {});
        frames.FrameUpdate(std::nullopt);
        EXPECT_EQ(frames.MaxFrame(), maxFrame);
    }
}

TEST(Pinger, RatesEachAnswerAndPausesBetweenPings)
{
    using namespace std::chrono;
    int64_t now = Pinger::Millis(sys_days(2024y / January / 1));
    // The count is in milliseconds from the start of year 1, not from 1970.
    EXPECT_EQ(now, 63'839'664'000'000);

    Pinger pinger;
    // The limits are tried from both sides: below 70 ms gives level 3, from 70 to 149 level 2, and
    // from 150 level 1.
    for (const auto [replyTime, level] : {std::pair{69, 3}, {70, 2}, {149, 2}, {150, 1}}) {
        ASSERT_TRUE(pinger.Update(true, now));
        // No second ping goes out while an answer is pending.
        EXPECT_FALSE(pinger.Update(true, now + 1));
        // This answer belongs to no open ping, so it must not end the wait for the real one.
        pinger.onPong(now - 1, now + 2);
        pinger.onPong(now, now + replyTime);
        EXPECT_EQ(pinger.number(), level);
        // The pause of 3000 ms counts from the answer, not from the ping, so one millisecond
        // earlier is still too soon.
        now += replyTime + 3000;
        EXPECT_FALSE(pinger.Update(true, now - 1));
    }

    // Without a connection no ping goes out and the level drops to 0. The next ping raises it to 1
    // before any answer has come.
    EXPECT_FALSE(pinger.Update(false, now));
    EXPECT_EQ(pinger.number(), 0);
    ASSERT_TRUE(pinger.Update(true, now));
    EXPECT_EQ(pinger.number(), 1);
    // After 3000 ms without an answer the ping has timed out, and the one that arrives a
    // millisecond later no longer matches.
    EXPECT_FALSE(pinger.Update(true, now + 3000));
    pinger.onPong(now, now + 3001);
    EXPECT_EQ(pinger.number(), 0) << "an answer after the time-out does not count";
}

} // namespace
} // namespace zarnok
