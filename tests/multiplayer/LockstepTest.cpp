/*
 * Runs the lockstep loop on a real thread between a scripted relay and an emulator that only notes
 * its calls. The relay sends a start and then one update per released frame; the tests compare the
 * notes with the frames and keys that should result. Uploads has a player leave and reads the
 * frame number from the client's upload, which tells how far the loop has come. The last test
 * calls the timing function directly.
 */
#include "multiplayer/CorvaneUpdateMultiPlayer.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/scene/World.h"
#include "tests/multiplayer/ScriptedRelay.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using enum CorvaneManager::ConsoleState;
using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

/// Notes what the emulation thread asks of it. A state that begins with 0xBA does not unpack.
class RecordingEmulator final : public Emulator {
public:
    /// Waits for this many calls, and forgets them.
    std::vector<std::string> Calls(size_t count)
    {
        // The notes are written on the emulation thread, so each look at them takes the lock, and
        // it is released between tries so that the thread can go on.
        EXPECT_TRUE(RunUntil([&] {
            std::scoped_lock lock(_lock);
            return _calls.size() >= count;
        }));
        // Returns everything noted so far, which may be more than count, so a surplus call fails
        // an exact comparison. With a count of 0 it does not wait at all.
        std::scoped_lock lock(_lock);
        return std::exchange(_calls, {});
    }

    // A frame lasts at most 16667 microseconds, a sixtieth of a second. A budget outside that
    // range changes the note and so fails the comparison.
    void UpdateInMicro(int delta) override { Note(delta >= 0 && delta <= 16667 ? "frame" : "frame, bad budget"); }
    // Reads the last of 13 key bytes; the tests fill all 13 with one value, so that byte stands
    // for the whole input.
    void UpdateInputP1(Keys key) override { Note(fmt::format("p1={}", key[12])); }
    void UpdateInputP2(Keys key) override { Note(fmt::format("p2={}", key[12])); }
    // The state is a single byte with the value of compress. That is why Uploads expects the byte
    // 1: the loop has to ask for a compressed state.
    std::optional<State> GetGameState(bool compress) override { return State{compress}; }
    bool SetGameState(std::span<const uint8_t> state, bool decompress) override
    {
        // Noted before the state is judged, so a refused load still shows up among the calls.
        Note(fmt::format("load={}", state[0]));
        return decompress && state[0] != 0xBA;
    }

    void Init() override {}
    bool StartGame(std::span<const std::byte>) override { return true; }
    void Update() override {}
    void Render() override {}
    void Destroyed() override {}
    void OnPause() override {}
    void OnResume() override {}
    void OnEnterBackGround() override {}
    void OnEnterForeGround() override {}
    void UpdateSoundContext(bool) override {}
    void EnableSound(bool) override {}
    bool SaveGame(const std::filesystem::path&) override { return false; }
    bool LoadGame(const std::filesystem::path&, int) override { return false; }
    void UpdateInput(const GameInputController&) override {}
    int GetValueAt(uint32_t, bool, bool) override { return 0; }
    int GetByteAt(uint32_t) override { return 0; }
    std::span<const std::byte> GetFrameBuffer() const override { return {}; }

private:
    void Note(std::string call)
    {
        std::scoped_lock lock(_lock);
        _calls.push_back(std::move(call));
    }

    std::mutex _lock;
    std::vector<std::string> _calls;
};

std::string Start(int frame, Bytes state = {})
{
    return *SocketMessage::ToArray(0, 2, proto::MessageFrameStart{.frame = frame, .state = std::move(state)});
}

std::string Update(proto::Bytes input1 = {}, proto::Bytes input2 = {})
{
    return *SocketMessage::ToArray(0, 0, proto::FrameInfo{.input1 = std::move(input1), .input2 = std::move(input2)});
}

class Lockstep : public testing::Test, public Tracked {
public:
    void OnLost(MultiEvent, const MultiEventData&) { lost = true; }

protected:
    void SetUp() override
    {
        client.addListeners({this, &Lockstep::OnLost}, {MultiEvent::CONNECTION_LOST});
        client.Connect("127.0.0.1", relay.Port());
        ASSERT_TRUE(relay.Accept());
        // The thread is already in Update by now, but the game counts as playing only once the
        // relay has accepted the connection.
        runtime.State = Playing;
    }

    void TearDown() override
    {
        // The loop has to be stopped and joined before Shutdown ends the world with the client it
        // refers to. Joining first also makes it valid to read State here without a lock.
        lockstep.threadShouldStop = true;
        thread.join();
        EXPECT_EQ(runtime.State, Shutdowning);
        World::Shutdown();
    }

    /// Has the other player leave, and expects the upload for this frame.
    bool Uploads(int frame)
    {
        relay.Send(Hex("03 25 0A 00"));
        return relay.Expect(*SocketMessage::ToArray(1, 7, proto::UploadGameState{.frame = frame, .state = Bytes{1}}));
    }

    ScriptedRelay relay;
    MultiplayerManager& client = World::CreateRoot("Client").Add<MultiplayerManager>();
    CorvaneManager runtime;
    RecordingEmulator emulator;
    CorvaneUpdateMultiPlayer lockstep{runtime, client, emulator};
    // Starts while the fixture is being constructed, so it is declared after lockstep and
    // everything lockstep refers to.
    std::thread thread{[this] { lockstep.Update(); }};
    bool lost = false;
};

TEST_F(Lockstep, RunsExactlyTheReleasedFramesWithTheirKeys)
{
    relay.Send(Start(0) + Update(Bytes(13, 1), Bytes(13, 2)) + Update() + Update(Bytes(12, 3), Bytes(13, 4)) +
               Update(Bytes(26, 5), Bytes()));
    // Start(0) releases frame 0 and the four updates release one each, so five frames run. Only
    // inputs of exactly 13 bytes are applied: the ones with 12, 26 and 0 bytes leave no note, but
    // their frames still run. Frame 5 is next.
    EXPECT_THAT(emulator.Calls(8), ElementsAre("frame", "p1=1", "p2=2", "frame", "frame", "p2=4", "frame", "frame"));
    EXPECT_TRUE(Uploads(5));
}

TEST_F(Lockstep, UploadsWhilePausedAndRestartsFromTheRelaysState)
{
    relay.Send(Start(0) + Update());
    emulator.Calls(2);
    runtime.State = Pausing;
    ASSERT_TRUE(Uploads(2));

    // The keys that follow this start are for frame 2, which is also the next frame of the old run.
    relay.Send(Start(1, {9}) + Update(Bytes(13, 1)));
    // The upload is the answer to a message sent after the start, so the start has been received
    // by the time the notes are checked. They have to be empty: while paused, nothing is loaded or
    // run.
    ASSERT_TRUE(Uploads(2));
    EXPECT_THAT(emulator.Calls(0), ElementsAre());
    runtime.State = Playing;
    EXPECT_THAT(emulator.Calls(3), ElementsAre("load=9", "p1=1", "frame"));

    // A start without a state loads nothing. For a frame other than 0 the run continues after it:
    // 501 is the one frame released here, and 502 comes next.
    relay.Send(Start(500) + Update());
    EXPECT_THAT(emulator.Calls(1), ElementsAre("frame"));
    EXPECT_TRUE(Uploads(502));
}

TEST_F(Lockstep, AFaultLosesTheConnectionAndARetryMendsIt)
{
    // A state that does not unpack, an update cut off after its first tag, and a start at frame 0
    // without a state. The last is a fault only because this emulator has already run by then, so
    // its place in the list matters.
    for (const auto& fault : {Start(7, {0xBA}), Hex("02 00 12"), Start(0)}) {
        relay.Send(fault + Update());
        ASSERT_TRUE(RunUntil([&] { return std::exchange(lost, false); }));
        // Only frames are ruled out, since the attempt to load the bad state is noted too.
        EXPECT_THAT(emulator.Calls(0), testing::Not(testing::Contains("frame")));

        client.Reconnect();
        ASSERT_TRUE(relay.Accept());
        relay.Send(Start(7, {9}) + Update());
        EXPECT_THAT(emulator.Calls(2), ElementsAre("load=9", "frame"));
    }
}

TEST_F(Lockstep, CatchesUpUntilTheLagIsGone)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    // The order matters, as the function remembers its last budget. The cut is 16667 * lag / 180,
    // rounded down: a lag of 10 takes off 925 and leaves 15742. It begins above a lag of 3, holds
    // at its largest until the lag is 0 (20, then 5, stays at 14816), and never leaves less than
    // 1667.
    const std::pair<int, int> budgetByLag[] = {{3, 16667},  {4, 16297},  {1, 16297},   {10, 15742},
                                               {20, 14816}, {5, 14816},  {0, 16667},   {3, 16667},
                                               {161, 1760}, {162, 1667}, {kMax, 1667}, {-1, 16667}};
    // A second instance whose loop is never started, so the running thread cannot change the
    // remembered budget between calls.
    CorvaneUpdateMultiPlayer idle(runtime, client, emulator);
    for (const auto& [lag, budget] : budgetByLag)
        EXPECT_EQ(idle.calculateSleepTimeMicro(lag), budget) << lag;
}

} // namespace
} // namespace zarnok
