/*
 * Checks the on-screen controls from the touch to the buttons the game sees as held, along with
 * their stored look and layout. ShowControls builds them on the canvas of the current scene and
 * turns them on, scripts then move numbered fingers, and Held reads the result from
 * PlayControllerEvents. The layout tests need no running app: they set preferences or the screen
 * size and load the layout directly.
 */
#include "input/touch/TouchControls.h"

#include "frame/scenes/SceneController.h"
#include "input/PlayControllerEvents.h"
#include "platform/storage/Prefs.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using enum GamepadButton;

void ShowControls()
{
    StartApp();
    Object& canvas = SceneController::CurrentGameScene()->object();
    BuildTouchControls(canvas);
    // The controls show when they are both allowed and enabled, so both switches are set after the
    // manager itself is on.
    canvas.GetInChildren<TouchControlManager>()->SetEnabled(true);
    TouchControlManager::SetCanShowControl(true);
    TouchControlManager::SetControlEnabled(true);
}

// Tests one bit at a time and joins those that are down, so that a comparison also catches a
// button pressed by mistake.
GamepadButton Held()
{
    GamepadButton held = None;
    for (auto bit = 1U; bit < static_cast<unsigned>(All); bit <<= 1)
        if (PlayControllerEvents::Instance()->isKeyDown(GamepadButton{bit}))
            held = held | GamepadButton{bit};
    return held;
}

TEST(TouchControls, ATouchPressesWhatLiesUnderIt)
{
    ShowControls();
    // Each axis of the pad is judged by itself: 19 -19 presses nothing, 15 25 presses up alone and
    // 25 25 presses both. The offset 110 110 lies outside the pad. Button B is round, since it
    // takes 50 0 but not 45 45, which is about 64 from its middle.
    const std::pair<const char*, GamepadButton> cases[] = {
        {"dpad/DpadRing by 19 -19", None},
        {"dpad/DpadRing by 15 25", DPadUp},
        {"dpad/DpadRing by 25 25", DPadUp | DPadRight},
        {"dpad/DpadRing by -80 -80", DPadDown | DPadLeft},
        {"dpad/DpadRing by 110 110", None},
        {"btn_a/Button", X},
        {"btn_b/Button by 50 0", B},
        {"btn_b/Button by 45 45", None},
        {"btn_c/Button", A},
        {"btn_c1/Button", LeftBumper},
        {"btn_start/Button by 58 22", Y},
    };
    for (const auto& [where, held] : cases) {
        ASSERT_TRUE(Drive(fmt::format("touch 0 {}", where)));
        EXPECT_EQ(Held(), held) << where;
        ASSERT_TRUE(Drive("lift 0"));
        EXPECT_EQ(Held(), None) << where;
    }
}

TEST(TouchControls, FingersThatSlideOffKeepTheirControlsUntilTheseAreHidden)
{
    ShowControls();
    // Finger 0 starts in the middle of the pad, where nothing is pressed, and gets its direction
    // from the slide. Both fingers end far outside the control they began on and must still hold
    // it.
    ASSERT_TRUE(Drive("touch 0 dpad/DpadRing\n touch 1 btn_b/Button\n move 0 by 500 0\n move 1 by 0 300"));
    EXPECT_EQ(Held(), DPadRight | B);

    TouchControlManager::SetControlEnabled(false);
    // The finger is still down, but moving it must not press a hidden control again.
    ASSERT_TRUE(Drive("move 0 by 0 100"));
    EXPECT_EQ(Held(), None);

    TouchControlManager::SetCanShowControl(false);
    TouchControlManager::SetControlEnabled(true);
    EXPECT_TRUE(Drive("expect hidden dpad"));
}

TEST(TouchControls, FollowTheStoredStyleOpacityAndButtonCount)
{
    ShowControls();
    // Looks the picture up anew on each call, so the checks see the controls as they are after a
    // change of style.
    const auto picture = [](std::string_view control, std::string_view part) {
        Object* controls =
            SceneController::CurrentGameScene()->object().FindChild("TouchControls")->FindChild("Controls");
        return controls->FindChild(control)->FindChild(part)->Get<ui::Image>();
    };
    ASSERT_TRUE(Drive("expect hidden btn_x\n touch 0 dpad/DpadRing by -60 60"));
    EXPECT_EQ(picture("dpad", "DpadRing")->sprite.Path(), "Textures/Controllers/Modern/dPad_Up_Left");

    ASSERT_TRUE(Drive(R"(
        lift 0
        pref KEY_CONTROLLER_STYLE int 1
        pref KEY_CONTROLLER_OPACITY float 0.5
        pref KEY_BUTTON_LAYOUT int 6)"));
    // Enabling the controls again makes them take up the preferences just stored. The opacity
    // applies to btn_c but not to btn_start, which stays at 1.
    TouchControlManager::SetControlEnabled(true);
    ASSERT_TRUE(Drive("expect visible btn_z\n expect hidden btn_c2\n touch 0 dpad by 100 0\n touch 1 btn_c/Button"));
    EXPECT_EQ(picture("dpad", "DpadRing")->sprite.Path(), "Textures/Controllers/Joy/stickRing");
    EXPECT_GT(picture("dpad", "DpadKnod")->object().transform.position.x, 0);
    EXPECT_EQ(picture("btn_c", "Button")->sprite.Path(), "Textures/Controllers/Arcade/buttonC_Pressed");
    EXPECT_EQ(picture("btn_c", "Button")->color.a, 0.5f);
    EXPECT_EQ(picture("btn_start", "Button")->color.a, 1);
}

TEST(TouchLayout, AScreenThatIsNearlyFourByThreeHasItsOwnDefaults)
{
    // 1366 / 1024 is about 1.334, close to 4 / 3 but not equal to it, so the layout must allow
    // some difference.
    setenv("ZARNOK_SCREEN", "1366x1024", 1);
    EXPECT_FLOAT_EQ(TouchLayout::Load().placements[TouchControl::C].Position().x, 1 - 0.0563689f);
}

TEST(TouchLayout, ADamagedValueGivesTheDefaultLayout)
{
    const std::pair<const char*, float> cases[] = {
        {"btn_a_offset_x", 1.5f}, {"btn_b_offset_y", -0.1f}, {"btn_c_scale", 0}, {"btn_c1_scale", 1e9f}};
    for (const auto& [key, value] : cases) {
        prefs::DeleteAll();
        // Puts the pad on the right as a marker. One value out of range must discard the whole
        // stored layout, which shows when the pad returns to 0.105838 on the left.
        prefs::SetString("dpad_side", "anything");
        EXPECT_FLOAT_EQ(TouchLayout::Load().placements[TouchControl::DPad].Position().x, 1 - 0.105838f);
        prefs::SetFloat(key, value);
        EXPECT_FLOAT_EQ(TouchLayout::Load().placements[TouchControl::DPad].Position().x, 0.105838f) << key;
    }
}

} // namespace
} // namespace zarnok
