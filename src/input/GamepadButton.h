#pragma once

#include <cstdint>

namespace zarnok {

/// A pad's buttons as flags. The numbers stand in the controller presets, so they are fixed.
enum class GamepadButton : std::uint32_t {
    None = 0,
    A = 1 << 0,
    B = 1 << 1,
    X = 1 << 2,
    Y = 1 << 3,
    LeftBumper = 1 << 4,
    RightBumper = 1 << 5,
    LeftTrigger = 1 << 6,
    RightTrigger = 1 << 7,
    Back = 1 << 8,
    Start = 1 << 9,
    LeftStick = 1 << 10,
    RightStick = 1 << 11,
    DPadUp = 1 << 12,
    DPadDown = 1 << 13,
    DPadLeft = 1 << 14,
    DPadRight = 1 << 15,
    LeftStickUp = 1 << 16,
    LeftStickDown = 1 << 17,
    LeftStickLeft = 1 << 18,
    LeftStickRight = 1 << 19,
    RightStickUp = 1 << 20,
    RightStickDown = 1 << 21,
    RightStickLeft = 1 << 22,
    RightStickRight = 1 << 23,
    All = (1 << 24) - 1,
};

constexpr GamepadButton operator|(GamepadButton a, GamepadButton b)
{
    return GamepadButton{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}

constexpr GamepadButton Without(GamepadButton set, GamepadButton removed)
{
    return GamepadButton{static_cast<std::uint32_t>(set) & ~static_cast<std::uint32_t>(removed)};
}

constexpr bool HasAny(GamepadButton set, GamepadButton wanted)
{
    return Without(set, wanted) != set;
}

/// A face or shoulder button: one that the player can bind.
struct ActionButton {
    GamepadButton flag;
    const char* name; ///< As the mapping and the presets write it.
};

inline constexpr ActionButton kActionButtons[] = {
    {GamepadButton::A, "A"},
    {GamepadButton::B, "B"},
    {GamepadButton::X, "X"},
    {GamepadButton::Y, "Y"},
    {GamepadButton::LeftBumper, "L1"},
    {GamepadButton::LeftTrigger, "L2"},
    {GamepadButton::RightBumper, "R1"},
    {GamepadButton::RightTrigger, "R2"},
};

} // namespace zarnok
