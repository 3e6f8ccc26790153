/*
 * Covers two older helpers of the emulator. VideoOutputHandler is tested alone, on small images
 * whose expected buffer can be written out by hand. ZBQBehaviour needs a running game: its tests
 * write the game's memory to set up a situation, trigger the behaviour, and read the outcome from
 * the dialogs and from memory.
 */
#include "emulator/CorvaneManager.h"
#include "emulator/legacy/VideoOutputHandler.h"
#include "emulator/legacy/ZBQBehaviour.h"
#include "platform/scene/World.h"
#include "saves/GameSave.h"
#include "services/ads/AdsManager.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

TEST(VideoOutputHandlerTest, FillsTheLastRowsOfAPowerOfTwoTexture)
{
    VideoOutputHandler output;
    // Each side grows to the next power of two, so 320x224 needs 512x256, while 256 is one already
    // and stays. A width of 0 gives an empty buffer.
    for (const auto [width, height, pixels] : {std::array{320, 224, 512 * 256}, {256, 256, 256 * 256}, {0, 8, 0}}) {
        output.Resize(width, height);
        EXPECT_EQ(std::ssize(output.BUFFER()), 4 * pixels);
    }

    std::vector<std::int32_t> image = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    output.Link(image, 3, 3);
    Texture texture(4, 4, Texture::Format::Rgba);
    ASSERT_TRUE(output.UpdateTexture(texture));
    // The 3x3 image leaves the first row and the last column of the 4x4 texture at 0. Its middle
    // pixel, 5, lands at (1 + 1) * 4 + 1 = 9.
    const std::array<std::int32_t, 16> expected = {0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0};
    EXPECT_TRUE(std::ranges::equal(output.BUFFER(), std::as_bytes(std::span(expected))));

    // 8x2 has as many pixels as 4x4, so comparing the counts alone would let it through.
    for (const auto [width, height] : {std::pair{2, 2}, {8, 8}, {8, 2}}) {
        Texture wrong(width, height, Texture::Format::Rgba);
        EXPECT_FALSE(output.UpdateTexture(wrong));
    }
    // Nine values cannot fill 4x4, so the update must refuse instead of reading past the end of
    // the image.
    output.Link(image, 4, 4);
    EXPECT_FALSE(output.UpdateTexture(texture));
}

class ZBQBehaviourTest : public testing::Test {
protected:
    // kSpecials is odd: it is the low byte of the word at kSpecials - 1, which is why the test
    // writes and reads that word.
    static constexpr std::uint32_t kState = 0xFFFF00, kRound = 0xFFFF02, kContinues = 0xFFFF1A, kSpecials = 0xFFFF21;

    void SetUp() override
    {
        StartApp();
        AdsManager::instance()->Init();
        ASSERT_TRUE(Drive("play"));
        // The manager is looked up only now, as it comes with the scene that the play step opens.
        runtime = World::Find<CorvaneManager>();
        behaviour.Init(*runtime);
    }

    void Write(std::uint32_t address, int word) const { runtime->SetValueAtAddress(address, word, true); }

    testing::AssertionResult Click(int pos, std::string_view steps)
    {
        behaviour.OnButtonInGameAdsClick(pos);
        // Closes the dialog that the steps end on, so that the next click starts without one.
        return Drive(fmt::format("{}\n tap BtnOK", steps));
    }

    Ref<CorvaneManager> runtime;
    ZBQBehaviour behaviour;
};

TEST_F(ZBQBehaviourTest, GrantsContinuesAndSpecialAttacksWithinTheirRules)
{
    EXPECT_TRUE(Click(0, "expect text _MORE_LIVES_ACTION_PHASE_REQUIRED"));
    Write(kState, 22);
    // Round 7 refuses special attacks, while round 6 below grants them.
    Write(kRound, 7);
    EXPECT_TRUE(Click(1, "expect text _DIALOG_REWARDS_DISABLE_SA"));

    Write(kContinues, 4);
    // Position 0 grants a continue and position 1 a special attack. Going from 4 to 5 reaches the
    // limit, so the same click is then refused.
    EXPECT_TRUE(Click(0, "tap BtnYes\n skip 4\n expect text Your continues: 5"));
    EXPECT_TRUE(Click(0, "expect text _DIALOG_REWARDS_REACHEDLIMIT"));
    EXPECT_TRUE(GameSave::Instance().CheatEnabled);

    Write(kRound, 6);
    Write(kSpecials - 1, 0x7702);
    EXPECT_TRUE(Click(1, "tap BtnYes\n skip 4\n expect text Your special attacks: 3"));
    // Only the low byte may count up, from 2 to 3. The 0x77 beside it must survive the grant.
    EXPECT_EQ(runtime->GetValueAtAddress(kSpecials - 1, true, false), 0x7703);
}

TEST_F(ZBQBehaviourTest, MakesTheGameEasyOnceItIsReady)
{
    constexpr std::uint32_t kDifficulty = 0xFFFFC6;
    Write(kDifficulty, 2);
    runtime->StartRoutine(behaviour.SetEasyLevelOnLaunchGame());
    // State 0 comes first to show that the routine waits and leaves the 2 alone; only state 18
    // lets it write 0.
    for (const auto [state, difficulty] : {std::pair{0, 2}, {18, 0}}) {
        Write(kState, state);
        ASSERT_TRUE(Drive("skip 6"));
        EXPECT_EQ(runtime->GetValueAtAddress(kDifficulty, true, false), difficulty);
    }
}

} // namespace
} // namespace zarnok
