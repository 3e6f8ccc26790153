/*
 * Steps a console through its library entry points and checks what it leaves in memory, state
 * snapshots, pictures and files. The fixture boots the default ROM and presses Start before each
 * test, so its tests begin inside the first stage; some boot again to get back to a fresh console.
 * Keys stay as last set until the next call that changes them, which several tests rely on. The
 * sound and library tests do without the fixture, as they need an environment set beforehand or no
 * game at all.
 */
#include "platform/storage/Files.h"
#include "tests/standins/console/TestConsole.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarnok::console {
namespace {

using namespace std::chrono_literals;

/// Plays as a beginner does: walks on, turns round now and then, and keeps punching.
void Brawl(TestConsole& console, int rounds)
{
    // Rounds 2, 5, 8 and so on turn left for 2 frames and the others walk right for 14, so three
    // rounds gain 26 frames of walking to the right. With its blows, a round lasts 14 + 3 * 13 =
    // 53 frames, or 41 when it turns.
    for (int round = 0; round < rounds; ++round) {
        console.Run(round % 3 == 2 ? 2 : 14, round % 3 == 2 ? KeyLeft : KeyRight);
        for (int blow = 0; blow < 3; ++blow) {
            // One frame down and twelve with no key, so that the blows arrive as separate presses
            // and not as one held key.
            console.Run(1, KeyB);
            console.Run(12);
        }
    }
}

class ConsoleTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test's body, so no test plays on a
        // console that did not boot.
        ASSERT_TRUE(console.Boot());
        console.BeginGame();
    }

    TestConsole console;
    std::string path = files::DataFolder() / "0.sav";
};

TEST_F(ConsoleTest, RefusesADamagedRom)
{
    std::string flipped = TestConsole::Rom();
    // The length and the leading bytes stay right, so the ROM can be refused for its contents
    // alone.
    flipped.back() ^= 1;
    for (const auto& rom : {std::string(), std::string("ZROM"), TestConsole::Rom().substr(0, 40), flipped})
        EXPECT_FALSE(console.Boot(rom));
    // The fixture had a good game running, but the last boot failed, so there must be nothing left
    // to save.
    EXPECT_FALSE(console.SaveGameOmbrix(path.c_str()));
}

TEST_F(ConsoleTest, EvenATapBetweenTwoFramesMakesItsMove)
{
    for (const auto [key, move] : {std::pair{KeyB, Action::Jab}, {KeyC, Action::Jump}, {KeyA, Action::Spin}}) {
        // Run releases all keys before its first frame, so no frame ever runs with this key down.
        // The move happens only if the press is remembered until a frame has read it.
        console.Hold(key);
        console.Run(40);
        EXPECT_EQ(console.Word(address::kLastMove), static_cast<int>(move));
    }
}

TEST_F(ConsoleTest, TheUpperButtonsNeedTheSixButtonPad)
{
    // Without the larger pad the key must leave the last move at 0. The same key then jumps as
    // soon as the pad is enabled, without another boot.
    console.Run(1, KeyZ);
    EXPECT_EQ(console.Word(address::kLastMove), 0);
    console.EnableSixButtonControllOmbrix(true);
    console.Run(1, KeyZ);
    EXPECT_EQ(console.Word(address::kLastMove), static_cast<int>(Action::Jump));
}

TEST_F(ConsoleTest, ABeginnerClearsTheFirstStageOnEasy)
{
    console.WriteValueAtOmbrix(address::kDifficulty, 2, true);
    // Three rounds take 53 + 53 + 41 = 147 frames, so the player gets at most 5880. The phase is
    // read between brawls, so a stage cleared in the middle of one must still show as clear at its
    // end.
    for (int tries = 0; tries < 40 && console.CurrentPhase() == Phase::Action; ++tries)
        Brawl(console, 3);
    EXPECT_EQ(console.CurrentPhase(), Phase::StageClear);
    EXPECT_GT(console.Points(), 2000);
}

TEST_F(ConsoleTest, TheGameEndsWithTheLivesInMemory)
{
    EXPECT_EQ(console.Word(address::kLives), 3);
    // With one life left, a single defeat has to end the game, which shows that the game reads its
    // lives from this address.
    console.WriteValueAtOmbrix(address::kLives, 1, true);
    console.WriteValueAtOmbrix(address::kDifficulty, 8, true);
    // After walking on, the player stands without keys for up to 40 * 50 = 2000 frames and is left
    // to lose.
    console.Run(140, KeyRight);
    for (int tries = 0; tries < 40 && console.CurrentPhase() == Phase::Action; ++tries)
        console.Run(50);
    EXPECT_EQ(console.CurrentPhase(), Phase::GameOver);
    EXPECT_EQ(console.Word(address::kLives), 0);
}

TEST_F(ConsoleTest, AStateCarriesTheHeldKeysAndRunsOnAlike)
{
    Brawl(console, 8);
    // Left stays down when the state is taken. Neither console gets input afterwards, so a state
    // that lacked the held key would let the two drift apart within the 120 frames.
    console.Run(1, KeyLeft);
    TestConsole other;
    ASSERT_TRUE(other.Boot());
    other.SetStateOmbrix(console.State().data());
    for (int frame = 0; frame < 120; ++frame)
        for (auto* each : {&console, &other})
            each->UpdateInMicroOmbrix(0);
    EXPECT_TRUE(other.State() == console.State());

    auto damaged = console.State();
    // Both consoles are equal at this point, so comparing them again shows that a state with one
    // wrong bit is refused as a whole and changes nothing.
    damaged[100] ^= 1;
    other.SetStateOmbrix(damaged.data());
    EXPECT_TRUE(other.State() == console.State());
}

TEST_F(ConsoleTest, ASaveComesBackWithoutItsKeysUnlessItIsDamaged)
{
    console.Run(30, KeyRight);
    const int x = console.Word(address::kX);
    ASSERT_TRUE(console.SaveGameOmbrix(path.c_str()));
    // The save just written is a plain file, so a path below it cannot be created and the failure
    // has to be reported.
    EXPECT_FALSE(console.SaveGameOmbrix((path + "/nowhere").c_str()));

    ASSERT_TRUE(console.Boot());
    // The same file is refused with 12345 as the second argument and accepted with 0, so this
    // refusal does not come from the file.
    EXPECT_FALSE(console.LoadGameOmbrix(path.c_str(), 12345));
    ASSERT_TRUE(console.LoadGameOmbrix(path.c_str(), 0));
    // The save was made while walking right. If the key came back with it, this frame would move
    // the player on. Run would hide that, since it sets the keys itself.
    console.UpdateInMicroOmbrix(0);
    EXPECT_EQ(console.Word(address::kX), x);

    const std::string file = *files::Read(path);
    std::string flipped = file;
    flipped[file.size() / 2] ^= 1;
    // Nothing at all, one byte too few, and the full length with one bit changed: each must be
    // refused and leave the running game where it is.
    for (const auto& damaged : {std::string(), file.substr(0, file.size() - 1), flipped}) {
        ASSERT_TRUE(files::Replace(path, damaged));
        EXPECT_FALSE(console.LoadGameOmbrix(path.c_str(), 0));
        EXPECT_EQ(console.Word(address::kX), x);
    }
}

TEST_F(ConsoleTest, NeitherWaitsOnAFifoNorWritesThroughAPlantedLink)
{
    // Opening a FIFO to read normally blocks until somebody opens it to write, which nobody does
    // here. A load that waited would hang the test, so for LoadBram the return itself is the
    // check.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(console.LoadGameOmbrix(path.c_str(), 0));
    console.SetBramSavePath(path.c_str());
    console.LoadBram();

    const std::string outside = files::DataFolder() / "outside";
    ASSERT_TRUE(files::Replace(outside, "mine"));
    // The save path has to be free again, so that the link beside it is the one thing left in the
    // way of the save.
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), (path + ".part").c_str()), 0);
    EXPECT_FALSE(console.SaveGameOmbrix(path.c_str()));
    EXPECT_EQ(*files::Read(outside), "mine");
}

TEST_F(ConsoleTest, BackupRamShowsOnTheTitleButStaysOutOfTheState)
{
    console.WriteValueAtOmbrix(address::kScore, 0x00432100, false);
    console.Run(1);
    console.SetBramSavePath(path.c_str());
    console.SaveBram();

    ASSERT_TRUE(console.Boot());
    // State and picture are taken before the backup RAM is loaded, and no frame runs in between.
    // The changed picture therefore comes from the load alone.
    const auto state = console.State();
    const auto picture = console.Picture();
    console.SetBramSavePath(path.c_str());
    console.LoadBram();
    EXPECT_TRUE(console.Picture() != picture);
    EXPECT_TRUE(console.State() == state);
}

TEST_F(ConsoleTest, RewindGoesBackAsFarAsItsHistory)
{
    // Given 2, the history reaches back 120 frames: after 300 played, 120 can be rewound. That
    // uses it up, so 60 more frames allow 60 back, and none played allow none.
    console.SetupGameReWindStateOmbrix(2);
    auto picture = console.Picture();
    for (const auto [played, rewound] : {std::pair{300, 120}, {60, 60}, {0, 0}}) {
        console.Run(played);
        const int frame = console.Frame();
        // Each call steps back and draws into the buffer, which Picture has already sized for 320
        // x 240, until the history runs out. The game itself moves only with the load after the
        // loop.
        while (console.GetFrameRewindBufferOmbrix(picture.data(), 320, 240))
            console.UpdateSinglePlayOmbrix(); // must not run into the playback
        console.LoadGameReWindStateOmbrix();
        EXPECT_EQ(console.Frame(), frame - rewound);
    }
}

TEST_F(ConsoleTest, PacesItselfAndSleepsWhilePaused)
{
    const auto timeOf13Updates = [&] {
        const auto start = std::chrono::steady_clock::now();
        for (int update = 0; update < 13; ++update)
            console.UpdateOmbrix();
        return std::chrono::steady_clock::now() - start;
    };
    const int frame = console.Frame();
    // Thirteen updates have twelve gaps between them, so 200 ms asks for about 16.7 ms a gap and
    // lets the first update run at once.
    EXPECT_GE(timeOf13Updates(), 200ms);
    console.OnPauseOmbrix();
    EXPECT_GE(timeOf13Updates(), 50ms);
    // The first 13 updates each ran one frame and the 13 paused ones none, though those still had
    // to take 50 ms instead of spinning.
    EXPECT_EQ(console.Frame(), frame + 13);
}

TEST_F(ConsoleTest, TakesCallsWhileAnotherThreadRunsFrames)
{
    // The thread stops and joins when it goes out of scope, also after a failed assertion, and so
    // before the fixture destroys the console that it uses.
    const std::jthread runner([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            console.UpdateInMicroOmbrix(500);
    });
    // Goes on until 100 frames have run and five rounds are done, so that the calls really overlap
    // with the other thread's frames.
    for (int round = 0; console.Frame() < 100 || round < 5; ++round) {
        console.Hold(round % 2 ? KeyRight : KeyB);
        console.EnableSoundOmbrix(round % 2);
        console.Picture();
        ASSERT_TRUE(console.SaveGameOmbrix(path.c_str()));
    }
    // The last save was written while frames ran, so it loads only if it holds one whole moment of
    // the game.
    EXPECT_TRUE(console.LoadGameOmbrix(path.c_str(), 0));
}

TEST(ConsoleSoundTest, IsHeardOnlyWhileEnabledAndUnpaused)
{
    // This driver writes what would be played into a file.
    const auto recording = files::DataFolder() / "sound.raw";
    // SDL reads these when it opens its audio, so they must be set before a console starts.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto isHeard = [&](bool enabled, bool paused) {
        TestConsole console;
        console.Boot();
        console.EnableSoundOmbrix(enabled);
        if (paused)
            console.OnPauseOmbrix();
        console.BeginGame();
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        // Silence is written too, as zero bytes, so the recording grows in the silent cases as
        // well. Waiting for 16384 more bytes keeps an empty file from passing as silence.
        for (const auto start = file_size(recording);
             file_size(recording) < start + 16384 && std::chrono::steady_clock::now() < deadline;)
            console.UpdateOmbrix();
        return files::Read(recording)->find_first_not_of('\0') != std::string::npos;
    };
    EXPECT_TRUE(isHeard(true, false));
    EXPECT_FALSE(isHeard(false, false));
    EXPECT_FALSE(isHeard(true, true));
}

TEST(EmulatorLibraryTest, NamesWhatIsMissing)
{
    EXPECT_THAT(ombrix::OpenEmulator("/nowhere/lib.so").error().message, testing::HasSubstr("/nowhere/lib.so"));
    // This library opens but is no emulator, so the message has to list the entry points it lacks.
    EXPECT_THAT(ombrix::OpenEmulator("libz.so.1").error().message,
                testing::HasSubstr("no entry point InitOmbrix, StartGameOmbrix, ShutDownOmbrix, UpdateOmbrix,"));

    // Only the entry points that a game calls are required.
    const auto folder = ombrix::LibraryPath().parent_path();
    EXPECT_TRUE(ombrix::OpenEmulator(folder / "libombrixContract.so"));
    EXPECT_TRUE(ombrix::OpenLobby(folder / "libombrixContract.so"));
    EXPECT_THAT(ombrix::OpenEmulator(folder / "libombrixLacking.so").error().message,
                testing::EndsWith("libombrixLacking.so has no entry point SaveBram"));
}

} // namespace
} // namespace zarnok::console
