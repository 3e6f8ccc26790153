#pragma once

#include "platform/input/InputDevice.h"
#include "platform/scene/Event.h"

#include <chrono>
#include <span>

union SDL_Event;

namespace zarnok {

enum class DeviceChange { Added, Removed };

/// The keyboard, the gamepads and the joysticks. Most code reads them through an `InputActionMap`. For the main thread.
namespace devices {

/// Starts looking for gamepads and joysticks, which is slow. The keyboard and the virtual gamepad work without it.
void Open();
void Close();
/// Called after the clock's step and before the frame's events.
void BeginFrame();
void Handle(const SDL_Event& event);

std::span<InputDevice* const> All();
/// The one that was attached or pressed last: the virtual gamepad when there is no other.
const InputDevice& CurrentGamepad();
/// The one that was attached or pressed last, unless the virtual gamepad was pressed since.
const InputDevice* CurrentJoystick();
/// The kind of device on which the latest press was made.
DeviceKind LastUsedKind();
/// A finger is on the screen, or the mouse button that stands for one is held.
bool IsTouchPressed();

/// What the on-screen controls write to.
InputDevice& VirtualGamepad();

/// While a text field takes the keys, letters, digits and the space bar press no control.
void SetTyping(bool typing);

/// Shakes the attached gamepads that can. `strength` is from 0 to 1.
void Rumble(std::chrono::milliseconds duration, float strength);

/// A removed device has had its controls released and is no longer current.
inline Event<const InputDevice&, DeviceChange> deviceChanged;
/// A control was pressed or released.
inline Event<const InputDevice&, int> controlChanged;

} // namespace devices
} // namespace zarnok
