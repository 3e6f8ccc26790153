/*
 * Checks the pad remapping dialog by driving the running app with small scripts and then reading
 * the static mappingData that the dialog edits. The fixture starts at the main menu with a pad
 * plugged in and the dialog open, and Bind plays one whole capture. Edits show in mappingData at
 * once but reach the saved file on confirm, so the tests look at both.
 */
#include "input/GameInputController.h"
#include "input/gamepad/ActiveController.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

class RemapDialog : public testing::Test {
protected:
    void SetUp() override
    {
        StartApp("MainMenu");
        ASSERT_TRUE(Drive("plug PS4 Controller\n open DialogControllerMapping"));
    }

    // Focuses the first cell of an action, opens the prompt with buttonSouth and presses the
    // control to capture. The focus must come back to the same cell, so a prompt that stays open
    // fails here.
    static testing::AssertionResult Bind(std::string_view code, std::string_view control)
    {
        return Drive(
            fmt::format("steer {0}-0\n pad buttonSouth\n wait 0.6\n pad {1}\n expect focus {0}-0", code, control));
    }
    static std::string_view ButtonOf(std::string_view code) { return ActiveController::mappingData[code].Name(0); }
    static bool IsSaved() { return files::IsFile(ActiveController::savedMappingFile()); }
};

TEST_F(RemapDialog, TheCapturedPressSwapsButtonsAndDoesNotAlsoActOnTheMenu)
{
    ASSERT_TRUE(Bind("BTN_C", "buttonEast"));
    ASSERT_TRUE(Bind("BTN_A", "buttonSouth"));
    ASSERT_TRUE(Drive("wait 1\n expect dialog DialogControllerMapping"));
    // BTN_C starts as A, BTN_A as X and BTN_B as B. Taking B for BTN_C hands A to BTN_B, and
    // taking A for BTN_A then hands X to BTN_B.
    EXPECT_EQ(ButtonOf("BTN_A"), "A");
    EXPECT_EQ(ButtonOf("BTN_B"), "X");
    EXPECT_EQ(ButtonOf("BTN_C"), "B");

    // With no capture running, the same button leaves the dialog and drops the edits.
    ASSERT_TRUE(Drive("pad buttonEast\n expect no dialog"));
    EXPECT_EQ(ButtonOf("BTN_C"), "A");
    EXPECT_FALSE(IsSaved());
}

TEST_F(RemapDialog, AWaitCanAlwaysBeLeft)
{
    // After each way out, keys must work in the mapping dialog again. The script ends by reopening
    // it, so that the next round starts from the same place.
    for (const char* wayOut : {"key Escape", "tap Close", "unplug"}) {
        ASSERT_TRUE(Drive(fmt::format(R"(
            tap BTN_A-0
            expect dialog DialogButtonRecognition
            wait 0.6
            {}
            expect dialog DialogControllerMapping
            key Down
            key Down
            expect visible FocusFrame
            key J
            key L
            expect no dialog
            open DialogControllerMapping)",
                                      wayOut)));
        EXPECT_FALSE(GameInputController::instance()->isKeyBindingEnabled) << wayOut;
    }
}

// The keys stand for pad buttons in play, but a prompt for a pad's button must not take them for one.
TEST(RemapPrompt, TakesNoKeyboardKeyForAPadButton)
{
    StartApp("MainMenu");
    ASSERT_TRUE(Drive(R"(
        open DialogControllerMapping
        tap BTN_A-0
        expect dialog DialogButtonRecognition
        wait 0.6
        key K
        key J
        key I
        key O
        key Return
        wait 1
        expect dialog DialogButtonRecognition)"));
    EXPECT_EQ(ActiveController::mappingData["BTN_A"].Name(0), "X");
    EXPECT_EQ(ActiveController::mappingData["BTN_C"].Name(0), "A");

    ASSERT_TRUE(Drive("pad leftShoulder\n expect dialog DialogControllerMapping\n expect text L1"));
    EXPECT_EQ(ActiveController::mappingData["BTN_A"].Name(0), "L1");
    EXPECT_EQ(ActiveController::mappingData["BTN_C"].Name(0), "A");
}

TEST_F(RemapDialog, TheGuideOpensAboveAndClosesBackToTheMapping)
{
    EXPECT_TRUE(Drive(R"(
        tap BtnGuide
        expect dialog DialogCustomizeControlInstruction
        expect text _CONTROLS_GUIDE_GAMEPAD
        tap DialogCustomizeControlInstruction/Close
        expect dialog DialogControllerMapping)"));
}

TEST_F(RemapDialog, ResetLastsOnlyIfConfirmed)
{
    ASSERT_TRUE(Bind("BTN_C", "leftTrigger"));
    // Confirm stores L2, which makes it the value that Close returns to. The reset shows A at once
    // but is undone without a second confirm.
    ASSERT_TRUE(Drive("tap BtnConfirm\n open DialogControllerMapping\n tap BtnReset\n tap BtnYes"));
    EXPECT_EQ(ButtonOf("BTN_C"), "A");
    ASSERT_TRUE(Drive("tap Close"));
    EXPECT_EQ(ButtonOf("BTN_C"), "L2");
}

TEST_F(RemapDialog, StaysOpenWhenTheMappingIsIncompleteOrCannotBeWritten)
{
    ActiveController::mappingData["BTN_START"].SetName(0, "NONE");
    ASSERT_TRUE(Drive("tap BtnConfirm\n expect text _CONTROL_REMAP_ERROR_KEY_UNBINDED\n tap BtnOK"));
    EXPECT_FALSE(IsSaved());

    ASSERT_TRUE(Bind("BTN_START", "leftShoulder"));
    // A folder standing where the mapping file belongs makes the write fail, and the new L1 must
    // survive that.
    ASSERT_TRUE(files::CreateFolder(ActiveController::savedMappingFile() / "in the way"));
    ASSERT_TRUE(Drive("tap BtnConfirm\n expect text _CONTROL_REMAP_ERROR_WRITE\n tap BtnOK"));
    EXPECT_EQ(ButtonOf("BTN_START"), "L1");
}

} // namespace
} // namespace zarnok
