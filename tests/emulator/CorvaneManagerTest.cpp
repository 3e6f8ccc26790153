/*
 * Drives the whole app by scripted steps and checks CorvaneManager from outside, through game
 * memory, ROM bytes, files and the texts on screen. The fixture starts the app and a game before
 * each of its tests, which then pause, save, leave or patch that game. What has to be in place
 * before the app or a scene starts, such as the library's path or the choice to run without a
 * thread, is set in the environment or in a scene registered for the test.
 */
#include "emulator/CorvaneManager.h"

#include "emulator/PlayGameScene.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "platform/scene/World.h"
#include "saves/GameSave.h"
#include "standins/console/game/Memory.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

CorvaneManager& Runtime()
{
    // Looked up at each call, since a script may have replaced the scene and its manager in
    // between. A manager must exist, as the result is dereferenced unchecked.
    return *World::Find<CorvaneManager>();
}

class CorvaneManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        StartApp();
        ASSERT_TRUE(Drive("play"));
    }
};

TEST_F(CorvaneManagerTest, ReadsTheHighScoreAsPackedDecimalDigits)
{
    // Paused, so that the running game cannot change the score between the write and the read.
    Runtime().PauseGame();
    // Each hex digit is one decimal digit and the last two are dropped: 0x00123456 gives 1234. In
    // 0x0000101A the first six digits would give 10, but the A is no decimal digit and makes the
    // whole score 0.
    for (const auto [digits, score] : {std::pair{0x00120000U, 1200},
                                       {0x00123456U, 1234},
                                       {0x99999999U, 999999},
                                       {0x0000101AU, 0},
                                       {0x00000099U, 0}}) {
        Runtime().SetValueAtAddress(console::address::kScore, digits, false);
        EXPECT_EQ(Runtime().GetLocalOmbrelHighScore(), score) << std::hex << digits;
    }
    Runtime().SetValueAtAddress(console::address::kScore, 0x00120000, false);
    // With one more address in the list the answer is 0, although the score in memory would still
    // read as 1200.
    GameConfigs::hiScoreAddress.push_back(0);
    EXPECT_EQ(Runtime().GetLocalOmbrelHighScore(), 0);
}

TEST_F(CorvaneManagerTest, ASavedGameIsLoadedOnceAndMadeEasyAgain)
{
    ASSERT_TRUE(Drive("fight\n memory lives 4\n tap BtnPause\n skip 3\n memory difficulty 6"));
    EXPECT_TRUE(files::IsFile(GameSave::Instance().GetBramSlotPath()));
    const auto path = files::DataFolder() / "game.sav";
    bool saved = false;
    // The outcome is checked right after the call, so the callback has to have run before SaveGame
    // returns.
    Runtime().SaveGame(path, [&](bool outcome) { saved = outcome; });
    ASSERT_TRUE(saved);

    // Names the save that the next game loads. The first play shows the saved 4 lives and
    // difficulty 6, which then drops to 2; the second play shows 0 lives, so the save was not
    // loaded again.
    GameSave::Instance().mCurFilePath = path;
    EXPECT_TRUE(Drive(R"(
        play
        expect memory lives 4
        expect memory difficulty 6
        skip 3
        expect memory difficulty 2
        play
        expect memory lives 0)"));
}

TEST_F(CorvaneManagerTest, AnEndedGameLeavesNothingBehind)
{
    GameSave::Instance().CheatEnabled = true;
    ASSERT_TRUE(Drive("tap BtnPause\n scene Stage\n key L\n key L"));
    // These values outlive the scene, so a game that is left from its pause has to reset them or
    // the next one would inherit them.
    EXPECT_EQ(GameManager::modePlay, GameManager::PlayingMode::None);
    EXPECT_FALSE(GameSave::Instance().CheatEnabled);
    EXPECT_EQ(AudioController::GetValue(), 1);
    EXPECT_TRUE(Drive("play\n key L\n expect memory phase 0x8014"));
}

TEST_F(CorvaneManagerTest, ClosingTheAppInMidGameKeepsTheBackupRam)
{
    const auto backupRam = GameSave::Instance().GetBramSlotPath();
    // Starting a game must not have written the file yet, otherwise the check after the shutdown
    // would prove nothing.
    ASSERT_FALSE(files::IsFile(backupRam));
    World::Shutdown();
    EXPECT_TRUE(files::IsFile(backupRam));
}

TEST_F(CorvaneManagerTest, WithoutItsThreadRunsOneFrameInEachOfTheApps)
{
    World::RegisterScene("Unthreaded", [] {
        const Assembly assembly;
        PlayGameScene::Create();
        Runtime().useCorvaneThread = false;
    });
    // Notes the game's frame counter, lets the app run on and expects the counter to be exactly 60
    // higher.
    EXPECT_TRUE(Drive("scene Unthreaded\n note memory frame\n wait 1\n patience 0\n expect memory frame noted 60"));
}

// The library of the tests' own lacks the frame step that only a runtime without its thread calls.
TEST(CorvaneManagerLibraryTest, WithoutItsThreadTheRuntimeNeedsOneMoreEntryPoint)
{
    // On Linux this link leads to the running test program, and the library lies beside it. No
    // fixture is used, because its SetUp would start the app before the variable below is set.
    const auto library = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libombrixContract.so";
    setenv("ZARNOK_EMULATOR_LIB", library.c_str(), 1);
    World::RegisterScene("Unthreaded", [] {
        const Assembly assembly;
        PlayGameScene::Create();
        Runtime().useCorvaneThread = false;
    });
    StartApp();
    ASSERT_TRUE(Drive("scene Unthreaded\n expect text _PLAY_FAILED_LIBRARY"));
    EXPECT_EQ(Runtime().Failure(), CorvaneManager::StartFailure::Library);
}

TEST_F(CorvaneManagerTest, AQuickCheatPatchesTheRomUntilItIsReverted)
{
    // The byte at 0xB is the high one: after the cheat "5859" it holds 0x58, and 0xA holds 0x59.
    const auto romWord = [] { return Runtime().emulator()->GetRomAt(0xB) << 8 | Runtime().emulator()->GetRomAt(0xA); };
    const int original = romWord();
    // A bad address, a value that is too short and one that is only half hexadecimal. None may
    // change the ROM, not even by the valid 58 at the start of "58ZZ".
    for (const auto [address, value] : {std::pair{"nowhere", "5859"}, {"A", "58"}, {"A", "58ZZ"}})
        Runtime().ApplyQuickCheat(address, value);
    EXPECT_EQ(romWord(), original);
    Runtime().ApplyQuickCheat("A", "5859");
    EXPECT_EQ(romWord(), 0x5859);

    // The list takes single bytes with their addresses, so the word is split in the order that
    // romWord joins it: 0x1234 would give 0x34 for 0xA and 0x12 for 0xB.
    Runtime().revertList = {{0xA, original & 0xFF}, {0xB, original >> 8}};
    Runtime().StartRoutine(Runtime().RevertQuickCheat(0xA));
    ASSERT_TRUE(Drive("skip 31"));
    EXPECT_EQ(romWord(), original);
}

} // namespace
} // namespace zarnok
