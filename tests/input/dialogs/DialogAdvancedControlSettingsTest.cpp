/*
 * Drives the editor of the on-screen controls by script: resizing, dragging, mirroring, opacity,
 * vibration and reset. Each test then compares what the panel shows with the preferences in memory
 * or on disk. The main concern is when a change is stored: on confirming or resetting, but not on
 * merely closing, and not at all if the write fails.
 */
#include "platform/storage/Faults.h"
#include "platform/storage/Prefs.h"
#include "tests/support/TestApp.h"

#include <SDL2/SDL.h>

namespace zarnok {
namespace {

// Opens the editor in a freshly started app, so each test begins with the panel showing.
class LayoutEditor : public testing::Test {
protected:
    void SetUp() override
    {
        StartApp();
        ASSERT_TRUE(Drive("open DialogAdvancedControlSettings"));
    }
};

TEST_F(LayoutEditor, ATapStepsTheSizeAndALongerPressDoesNot)
{
    // The sizes go round in a circle from 1.0, so the fifth tap is back at 1.2.
    for (const char* size : {"1.2", "1.5", "0.8", "1.0", "1.2"})
        ASSERT_TRUE(Drive(fmt::format("hold dpad 8\n expect visible dpad_size\n expect text {}", size)));
    // A hold of 10 is no longer a tap, so the size stays at 1.2.
    EXPECT_TRUE(Drive("hold dpad 10\n tap BtnConfirm\n expect pref dpad_scale 1.2"));
}

TEST_F(LayoutEditor, AControlStaysInItsCornerAndMirroringKeepsItsOffsets)
{
    ASSERT_TRUE(Drive("drag dpad by 900 500\n tap BtnSwitchSide\n tap BtnConfirm"));
    constexpr float kRadius = 128;
    // The drag goes far beyond the limit, and the control's edge stops at 0.45 of the width and
    // 0.617 of the height. The offset is that of its centre, one radius less: 0.45 - 0.1 = 0.35
    // across.
    EXPECT_NEAR(prefs::GetFloat("dpad_offset_x"), 0.45 - kRadius / 1280, 1e-4);
    EXPECT_NEAR(prefs::GetFloat("dpad_offset_y"), 0.617 - kRadius / 720, 1e-4);
    EXPECT_EQ(prefs::GetString("dpad_side"), "R");
    EXPECT_EQ(prefs::GetString("btn_a_side"), "L");
    // Mirroring swaps the side but leaves the distance from it as it was.
    EXPECT_FLOAT_EQ(prefs::GetFloat("btn_a_offset_x"), 0.2399125f);
}

TEST_F(LayoutEditor, WhatIsConfirmedIsOnDiskBeforeThePanelCloses)
{
    ASSERT_TRUE(Drive("tap BtnOpacity\n tap OpacitySlider\n tap BtnConfirmOpacity"));
    // Read from disk while the panel is still open. The fallback of 1 differs from the expected
    // 0.5, so a missing entry fails too.
    EXPECT_FLOAT_EQ(PrefsOnDisk().value("KEY_CONTROLLER_OPACITY", 1.0f), 0.5f);
    ASSERT_TRUE(Drive("hold dpad 8\n tap BtnSwitchSide\n tap BtnConfirm"));
    const Json stored = PrefsOnDisk();
    EXPECT_FLOAT_EQ(stored.value("dpad_scale", 0.0f), 1.2f);
    EXPECT_EQ(stored.value("dpad_side", ""), "R");
    // Confirming also stores the vibration mode, though it wasn't touched; the fallback of -1
    // would reveal a missing entry.
    EXPECT_EQ(stored.value("KEY_VIBRATION_MODE", -1), 0);
}

TEST_F(LayoutEditor, WhatCannotBeStoredIsToldAndStaysToBeConfirmedAgain)
{
    // A count of -1 makes writes fail until 0 is set.
    files::InjectFault({.count = -1});
    ASSERT_TRUE(Drive(R"(tap BtnOpacity
        tap OpacitySlider
        tap BtnConfirmOpacity
        expect text _CONTROL_REMAP_ERROR_WRITE
        tap BtnOK
        expect visible BtnConfirmOpacity)"));
    // A failed write must not leave the new value in memory either, or the game would use a
    // setting that is lost on the next start.
    EXPECT_EQ(prefs::GetFloat("KEY_CONTROLLER_OPACITY", 1), 1);

    files::InjectFault({.count = 0});
    ASSERT_TRUE(Drive("tap BtnConfirmOpacity\n hold dpad 8"));
    files::InjectFault({.count = -1});
    ASSERT_TRUE(
        Drive("tap BtnConfirm\n expect text _CONTROL_REMAP_ERROR_WRITE\n tap BtnOK\n expect visible BtnConfirm"));
    EXPECT_EQ(prefs::GetFloat("dpad_scale", 1), 1);
    EXPECT_EQ(PrefsOnDisk().value("dpad_scale", 1.0f), 1.0f);

    files::InjectFault({.count = 0});
    // The edit is still there, so pressing confirm again is enough to store the 1.2.
    ASSERT_TRUE(Drive("tap BtnConfirm\n expect no dialog"));
    EXPECT_FLOAT_EQ(PrefsOnDisk().value("dpad_scale", 0.0f), 1.2f);
}

TEST_F(LayoutEditor, ConfirmWaitsUntilNoTwoControlsOverlap)
{
    // The first drag puts btn_a over its neighbours. Moving btn_c1 away isn't enough, and a last
    // shift of 4 frees the button, so the check must look at all pairs and not just the control
    // moved last.
    EXPECT_TRUE(Drive(R"(
        drag btn_a by 36 45
        expect disabled BtnConfirm
        drag btn_c1 by -150 150
        expect disabled BtnConfirm
        drag btn_a by -4 0
        expect enabled BtnConfirm)"));
}

TEST_F(LayoutEditor, ClosingKeepsOnlyAConfirmedOpacityAndAReset)
{
    // The opacity of 0.5 was confirmed, so resetting it to 100% without confirming is forgotten on
    // closing. The full reset is stored as soon as it is accepted, so vibration ends at 0, while
    // the drag made after it is lost.
    EXPECT_TRUE(Drive(R"(
        pref KEY_VIBRATION_MODE int 2
        tap BtnOpacity
        tap OpacitySlider
        tap BtnConfirmOpacity
        tap BtnOpacity
        tap BtnResetOpacity
        expect hidden btn_a_size
        tap BtnYes
        expect text 100%
        tap Close
        expect pref KEY_CONTROLLER_OPACITY 0.5
        expect pref KEY_VIBRATION_MODE 2
        open DialogAdvancedControlSettings
        expect text "Vibration: Strong"
        tap BtnReset
        tap BtnYes
        expect text "Vibration: Off"
        drag btn_a by -100 0
        tap Close
        expect pref KEY_VIBRATION_MODE 0
        expect pref btn_a_offset_x unset)"));
}

TEST_F(LayoutEditor, APressRumblesThePadOnceVibrationIsChosen)
{
    // SDL takes a plain function pointer, so the lambda can't capture, but it can reach a static
    // variable.
    static int rumbles = 0;
    const SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                      .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                      .nbuttons = 4,
                                      .Rumble = [](void*, Uint16 strength, Uint16) {
                                          // Calls with zero strength stop the motor, so they
                                          // aren't counted.
                                          rumbles += strength > 0;
                                          return 0;
                                      }};
    ASSERT_GE(SDL_JoystickAttachVirtualEx(&pad), 0);

    // Vibration is off at first, so the press must not reach the motor.
    ASSERT_TRUE(Drive("drag dpad by 20 20"));
    EXPECT_EQ(rumbles, 0);
    // Choosing a mode takes effect in the editor at once, before it is confirmed.
    ASSERT_TRUE(Drive("tap Vibration\n tap Item2\n drag dpad by 20 20"));
    EXPECT_EQ(rumbles, 1);
    EXPECT_TRUE(Drive("tap BtnConfirm\n expect pref KEY_VIBRATION_MODE 2"));
}

} // namespace
} // namespace zarnok
