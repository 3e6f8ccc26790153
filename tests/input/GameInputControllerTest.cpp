/*
 * Plays a running game by script and checks which console keys the input controller reports from
 * keyboard, touch and gamepad. A callback turns each reported key buffer into letters, and the
 * tests compare these in order. They also cover how a press is shared with dialogs, and how touch
 * and pad mode replace each other.
 */
#include "input/GameInputController.h"

#include "emulator/CorvaneManager.h"
#include "frame/GameManager.h"
#include "input/gamepad/ActiveController.h"
#include "input/gamepad/ControllerConfig.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts a game for each test and records the reports from then on. An empty string is a report
// with no key pressed, which differs from no report at all.
class GameInput : public testing::Test {
protected:
    void SetUp() override
    {
        StartApp();
        ASSERT_TRUE(Drive("play\n expect game playing"));
        Input().SetCBInputHasChange([this] {
            // The position of a letter is the index of its key in the buffer, so the order must
            // follow the buffer's.
            constexpr std::string_view kLetters = "ABCXYZSMudlrW";
            std::string& report = _reports.emplace_back();
            // The key's state serves as the repeat count: 1 appends the letter, 0 appends nothing.
            for (std::size_t key = 0; key < kLetters.size(); ++key)
                report.append(Input().PlayerKeys()[0][key], kLetters[key]);
        });
    }

    static GameInputController& Input() { return *GameInputController::instance(); }

    /// Each buffer that the steps got reported, as the letters of its pressed keys.
    std::vector<std::string> Reports(std::string_view steps)
    {
        EXPECT_TRUE(Drive(steps));
        // Takes the reports out, so that each call returns just those since the previous one.
        return std::exchange(_reports, {});
    }

private:
    std::vector<std::string> _reports;
};

TEST_F(GameInput, InTouchModeEachButtonGivesItsConsoleKeysAndOnlyChangesAreReported)
{
    const std::pair<const char*, const char*> cases[] = {{"J", "A"},  {"L", "B"}, {"K", "C"}, {"E", "BC"}, {"U", "AB"},
                                                         {"Q", "AC"}, {"W", "u"}, {"S", "d"}, {"A", "l"},  {"D", "r"}};
    // A hold gives exactly two reports, press and release, however long it lasts.
    for (const auto& [key, pressed] : cases)
        EXPECT_THAT(Reports(fmt::format("hold key {} 3", key)), ElementsAre(pressed, "")) << key;

    // With the emulator paused, J is no longer reported, while E and D still are.
    World::Find<CorvaneManager>()->PauseGame();
    EXPECT_THAT(Reports("key J\n key E\n key D"), ElementsAre("BC", "", "r", ""));
}

TEST_F(GameInput, StartIsSentOnAShortPressAndALongOnePauses)
{
    for (const std::string key : {"I", "Return"}) {
        // While the key is down it may still become a long press, so nothing is sent before the
        // release. The keys are then let go in a report of their own.
        EXPECT_THAT(Reports("press key " + key + "\n wait 0.6"), IsEmpty()) << key;
        EXPECT_THAT(Reports("release key " + key), ElementsAre("S")) << key;
        EXPECT_THAT(Reports("wait 0.1"), ElementsAre("")) << key;

        // Still held when the game goes on, so the release comes too late to count.
        EXPECT_THAT(Reports(fmt::format(R"(
            press key {}
            expect dialog DialogPause
            key Escape
            expect game playing
            release key {}
            wait 0.1)",
                                        key, key)),
                    IsEmpty())
            << key;
    }
}

TEST_F(GameInput, EnterOverADialogPressesItsButtonAndNotStart)
{
    // Return also means Start, so the press that activates the resume button must not reach the
    // game once the dialog has closed.
    EXPECT_THAT(Reports(R"(
        key Escape
        expect dialog DialogPause
        key Down
        expect focus BtnResume
        key Return
        expect no dialog
        expect game playing
        wait 0.1)"),
                IsEmpty());
}

TEST_F(GameInput, TheRewindButtonAsksOnlyInSinglePlay)
{
    GameManager::modePlay = GameManager::PlayingMode::Multiplayer_Local;
    // In local multiplayer the button is an ordinary key, but a hold of 1 is too short to be
    // reported.
    EXPECT_THAT(Reports("hold key O 1"), IsEmpty());
    EXPECT_THAT(Reports("hold key O 3"), ElementsAre("W", ""));
    GameManager::modePlay = GameManager::PlayingMode::Single;

    // In single play the press opens a dialog instead. The control lock is taken at once and must
    // be free again shortly after the dialog has appeared.
    ASSERT_TRUE(Drive("skip 30\n expect enabled BtnRewind\n press key O"));
    EXPECT_TRUE(Input().isLockCheckUIControl);
    ASSERT_TRUE(Drive("expect dialog Dialog2Buttons\n wait 0.4"));
    EXPECT_FALSE(Input().isLockCheckUIControl);
}

TEST_F(GameInput, TheModeAndTheMappingFollowTheDeviceInUse)
{
    // Each control has two slots, and A is given to three controls: in the first slot of two of
    // them and the second of BTN_Z. Pressing buttonSouth is expected to report Z alone.
    ActiveController::mappingData =
        ButtonMapping::Parse(R"({"BTN_C1":"A,NONE","BTN_Z":"NONE,A","BTN_B":"A,NONE"})").value();

    EXPECT_THAT(Reports("plug PS4 Controller\n expect hidden dpad\n pad buttonSouth\n pad leftShoulder"),
                ElementsAre("Z", ""));
    EXPECT_EQ(ControllerConfig::Instance().CurrentController().Name, "PS4 Controller");

    // The tap in the middle of the screen brings touch mode back, so the on-screen button then
    // gives its own key.
    EXPECT_THAT(Reports("tap at 0.5 0.5\n tap btn_c"), ElementsAre("C", ""));
    // The first frame of this press is built with the touch table, and must not be reported.
    EXPECT_THAT(Reports("pad buttonSouth\n expect hidden dpad"), ElementsAre("Z", ""));

    // Unplugging while a direction is held must still report the release, or the key would stay
    // down in the game.
    EXPECT_THAT(Reports("press pad dpad/right\n unplug\n expect visible dpad"), ElementsAre("r", ""));
    EXPECT_TRUE(GameInputController::IsTouchMode());
}

TEST_F(GameInput, RemappingInTouchModeLeavesTheOnScreenButtonsAlone)
{
    ASSERT_TRUE(Drive(R"(
        tap BtnPause
        open DialogControllerMapping
        plug PS4 Controller
        tap BTN_C-0
        wait 0.6
        pad buttonEast
        tap BtnConfirm
        tap BtnResume)"));
    // The remapping did change the pad's table: slot 0 of BTN_C now holds B. The on-screen buttons
    // must keep giving C, and B with C.
    EXPECT_EQ(ActiveController::mappingData["BTN_C"].Name(0), "B");
    EXPECT_THAT(Reports("tap btn_c\n tap btn_c1"), ElementsAre("C", "", "BC", ""));
}

} // namespace
} // namespace zarnok
