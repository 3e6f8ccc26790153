/*
 * Drives simulated keys, pads and joysticks through the running app and checks which input actions
 * they hold. The fixture starts the app and then enables the game's action map, and Held sums up
 * the state as the joined names of all pressed actions. Most tests send input with Drive, which
 * takes a small script; others inject events directly and run frames themselves. Phases such as
 * performed and canceled are collected by listeners, so a test can also see how often something
 * happened.
 */
#include "frame/scenes/SceneController.h"
#include "frame/theme/Theme.h"
#include "input/PlayerControls.h"
#include "input/UIControls.h"
#include "platform/input/Devices.h"
#include "platform/input/Simulation.h"
#include "platform/ui/InputField.h"
#include "tests/support/TestApp.h"

#include <SDL2/SDL.h>

namespace zarnok {
namespace {

using testing::ElementsAre;

class InputActions : public testing::Test {
protected:
    void SetUp() override
    {
        StartApp();
        game.Enable();
    }

    std::string Held()
    {
        // Names are joined without a separator in the order of the asset, so comparing with one
        // name also proves that no other action is held, and "" means none.
        std::string names;
        for (const InputAction& action : game)
            if (action.IsPressed())
                names += action.Name();
        return names;
    }

    static SDL_Joystick* PlugJoystick(const char* name)
    {
        // The joystick test moves axis 1, hat 0 and button 6, so the device needs at least two
        // axes, one hat and seven buttons.
        const SDL_VirtualJoystickDesc description{
            .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .naxes = 2, .nbuttons = 8, .nhats = 1, .name = name};
        SDL_Joystick* joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
        // The app learns of the new device through its frames, so it is returned only after some
        // have run.
        RunFrames(2);
        return joystick;
    }

    PlayerControls game;
};

TEST_F(InputActions, EachKeyAndPadControlHoldsItsActionAndNoOther)
{
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"Left", {"key A", "key Left", "pad dpad/left", "pad leftStick/left"}},
        {"Right", {"key D", "key Right", "pad dpad/right", "pad leftStick/right"}},
        {"Up", {"key W", "key Up", "pad dpad/up", "pad leftStick/up"}},
        {"Down", {"key S", "key Down", "pad dpad/down", "pad leftStick/down"}},
        {"ButtonA", {"key K", "key 8", "pad buttonSouth"}},
        {"ButtonB", {"key L", "key 6", "pad buttonEast"}},
        {"ButtonX", {"key J", "key 4", "pad buttonWest"}},
        {"ButtonY", {"key I", "key 2", "pad buttonNorth"}},
        {"L1", {"key E", "pad leftShoulder"}},
        {"L2", {"key Q", "pad leftTrigger"}},
        {"R1", {"key U", "pad rightShoulder"}},
        {"R2", {"key O", "pad rightTrigger"}},
        {"Start", {"key Return", "pad start", "pad select"}},
    };
    for (const auto& [action, controls] : cases) {
        for (const char* control : controls) {
            ASSERT_TRUE(Drive(fmt::format("press {}", control)));
            EXPECT_EQ(Held(), action) << control;
            ASSERT_TRUE(Drive(fmt::format("release {}", control)));
            // Each control is let go before the next is tried, so a press that sticks is blamed on
            // its own control.
            EXPECT_EQ(Held(), "") << control;
        }
    }
}

TEST_F(InputActions, APressAndReleaseWithinOneFrameLastsThatFrame)
{
    // Both events arrive before any frame runs. The press must still be seen for one frame and the
    // release in the next, or a quick tap would be lost.
    ASSERT_TRUE(simulation::SetKey("K", true));
    ASSERT_TRUE(simulation::SetKey("K", false));
    RunFrames(1);
    EXPECT_EQ(Held(), "ButtonA");
    EXPECT_TRUE(game.GamePlay.ButtonA.WasPerformedThisFrame());
    RunFrames(1);
    EXPECT_EQ(Held(), "");
    EXPECT_TRUE(game.GamePlay.ButtonA.WasReleasedThisFrame());
}

TEST_F(InputActions, AnActionLastsUntilItsLastControlIsReleasedOrUnplugged)
{
    std::vector<std::string> heard;
    game.GamePlay.Left.performed.Add(nullptr, [&](const auto&) { heard.emplace_back("performed"); });
    game.GamePlay.Left.canceled.Add(nullptr, [&](const auto&) { heard.emplace_back("canceled"); });

    // Key A and the pad hold the same action. The second press adds no performed, and releasing
    // the key cancels nothing because the pad still holds it.
    ASSERT_TRUE(Drive("press key A\n press pad dpad/left\n release key A"));
    EXPECT_THAT(heard, ElementsAre("performed"));
    // Unplugging counts as releasing the last control, so canceled arrives without any release
    // event.
    ASSERT_TRUE(Drive("unplug"));
    EXPECT_THAT(heard, ElementsAre("performed", "canceled"));
    EXPECT_FALSE(devices::CurrentGamepad().IsNative());
}

TEST_F(InputActions, AControlHeldWhileTheMapWasDisabledCountsFromItsNextPress)
{
    game.Disable();
    ASSERT_TRUE(Drive("press key K"));
    game.Enable();
    // Input from another key runs through the enabled map while K is still down, and that must not
    // make K count either.
    ASSERT_TRUE(Drive("key W"));
    EXPECT_EQ(Held(), "");
    ASSERT_TRUE(Drive("release key K\n press key K"));
    EXPECT_EQ(Held(), "ButtonA");
}

TEST_F(InputActions, AnyJoystickSteersButOnlyTheNamedModelHasButtons)
{
    // Both devices get the same three inputs. The unnamed one yields Up from its axis alone, while
    // the named model also maps the hat to Left and button 6 to L2.
    for (const auto& [name, held] : {std::pair{"Flight Stick", "Up"}, std::pair{"SteelSeries Nimbus", "LeftUpL2"}}) {
        SDL_Joystick* joystick = PlugJoystick(name);
        ASSERT_TRUE(devices::CurrentJoystick());
        EXPECT_EQ(devices::CurrentJoystick()->Name(), name);
        SDL_JoystickSetVirtualAxis(joystick, 1, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFT);
        SDL_JoystickSetVirtualButton(joystick, 6, SDL_PRESSED);
        RunFrames(2);
        EXPECT_EQ(Held(), held);
        SDL_JoystickClose(joystick);
    }
}

TEST_F(InputActions, ATextFieldKeepsItsLettersButNotTheBackKey)
{
    UIControls menus;
    menus.Enable();
    theme::InputField(SceneController::CurrentGameScene()->object(), "Field").Select();
    RunFrames(1);
    // L is a letter and goes to the selected field, so Cancel stays up; Escape types nothing and
    // gets through.
    ASSERT_TRUE(Drive("press key L"));
    EXPECT_FALSE(menus.UI.Cancel.IsPressed());
    ASSERT_TRUE(Drive("press key Escape"));
    EXPECT_TRUE(menus.UI.Cancel.IsPressed());
}

TEST_F(InputActions, AListenerHearsEveryPhaseOnceUntilItIsRemoved)
{
    struct Listener {
        void Hear(const InputAction::CallbackContext& context) { phases.push_back(context.phase); }
        std::vector<InputAction::Phase> phases;
    } listener;
    struct Map : InputActionMap<Listener> {
        // Declare ties the action's path to a member function, and AddCallbacks later supplies the
        // object to call it on.
        explicit Map(InputActionAsset& asset) : InputActionMap(asset) { Declare("GamePlay/Up", &Listener::Hear); }
    } map(game);

    map.AddCallbacks(&listener);
    // Adding the same listener again must not double its calls: one tap of W gives three phases,
    // not six, and the tap after RemoveCallbacks gives none.
    map.AddCallbacks(&listener);
    ASSERT_TRUE(Drive("key W"));
    map.RemoveCallbacks(&listener);
    ASSERT_TRUE(Drive("key W"));
    using enum InputAction::Phase;
    EXPECT_THAT(listener.phases, ElementsAre(Started, Performed, Canceled));
}

} // namespace
} // namespace zarnok
