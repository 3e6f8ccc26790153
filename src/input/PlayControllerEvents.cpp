/*
 * Turns action callbacks into _held, a mask of the buttons that are down, which the simple queries
 * read. Awake subscribes to the actions in the table from Actions(); performing one sets its bit
 * and cancelling clears it. Two queries go back to the actions themselves, because the mask tells
 * neither when a press began nor which device made it.
 */
#include "input/PlayControllerEvents.h"

#include "platform/input/Devices.h"

namespace zarnok {

using enum GamepadButton;

std::array<std::pair<GamepadButton, InputAction*>, 13> PlayControllerEvents::Actions() const
{
    const auto& map = controller.GamePlay;
    return {{{DPadLeft, &map.Left},
             {DPadRight, &map.Right},
             {DPadUp, &map.Up},
             {DPadDown, &map.Down},
             {A, &map.ButtonA},
             {B, &map.ButtonB},
             {X, &map.ButtonX},
             {Y, &map.ButtonY},
             {LeftBumper, &map.L1},
             {LeftTrigger, &map.L2},
             {RightBumper, &map.R1},
             {RightTrigger, &map.R2},
             {GamepadButton::Start, &map.Start}}};
}

void PlayControllerEvents::Awake()
{
    _instance = this;
    for (const auto& [button, action] : Actions()) {
        action->performed.Add(this, [this, button](const auto&) { Press(button); });
        action->canceled.Add(this, [this, button](const auto&) { Cancel(button); });
    }
}

void PlayControllerEvents::Press(GamepadButton button)
{
    _held = _held | button;
    // A press and release within one frame leave no trace in _held, but this flag keeps the press
    // until LateUpdate.
    wasButton_Start_KeyDown |= button == GamepadButton::Start;
}

bool PlayControllerEvents::isDownThisFrame(GamepadButton key) const
{
    // Presses made through the pressed methods change only the mask, so they are not seen here.
    return std::ranges::any_of(Actions(), [key](const auto& entry) {
        return HasAny(key, entry.first) && entry.second->WasPerformedThisFrame();
    });
}

bool PlayControllerEvents::isKeyDownOnPad(GamepadButton key) const
{
    const auto isPad = [](const InputDevice* device) {
        return device->IsNative() && (device->Kind() == DeviceKind::Gamepad || device->Kind() == DeviceKind::Joystick);
    };
    for (const auto& [button, action] : Actions()) {
        if (!HasAny(key, button))
            continue;
        for (const InputBinding& binding : action->Bindings())
            for (const ControlRef& control : binding.controls)
                for (const InputDevice* device : devices::All())
                    if (isPad(device) && control.IsOn(*device) && device->IsPressed(control.control))
                        return true;
    }
    return false;
}

bool PlayControllerEvents::isKeyDown(int key) const
{
    // The order is that of Key: 6, BUTTON_A, gives A, while -1 and 8 are out of range and give
    // false.
    constexpr GamepadButton kByIndex[] = {DPadLeft, DPadRight, DPadUp, DPadDown, X, Y, A, B};
    return key >= 0 && key < std::ssize(kByIndex) && isKeyDown(kByIndex[key]);
}

} // namespace zarnok
