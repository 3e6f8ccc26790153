#pragma once

/// How the controls of each kind of device are numbered, where SDL's own numbers are not enough. A key's number is its
/// scancode, and a gamepad's or a mouse's button has SDL's number.
namespace zarnok::layouts {

/// The four controls of a stick or D-pad follow one another in this order.
enum Direction { kUp, kDown, kLeft, kRight };

constexpr int kGamepadButtonCount = 32;
constexpr int kLeftStick = kGamepadButtonCount;
constexpr int kRightStick = kLeftStick + 4;
constexpr int kLeftTrigger = kRightStick + 4;
constexpr int kRightTrigger = kLeftTrigger + 1;
constexpr int kGamepadControlCount = kRightTrigger + 1;

constexpr int kJoystickButtonCount = 8;
constexpr int kJoystickStick = kJoystickButtonCount;
constexpr int kJoystickHat = kJoystickStick + 4;
constexpr int kJoystickControlCount = kJoystickHat + 4;

constexpr int kMouseControlCount = 4;
constexpr int kTouchPress = 0;

} // namespace zarnok::layouts
