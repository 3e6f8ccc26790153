#pragma once

#include "input/GamepadButton.h"
#include "input/PlayerControls.h"
#include "platform/scene/Component.h"

namespace zarnok {

/// Shows the "GamePlay" actions as the buttons of one pad, whatever device performs them.
class PlayControllerEvents final : public Component {
public:
    using GamepadButton = zarnok::GamepadButton;
    enum Key { LEFT, RIGHT, UP, DOWN, BUTTON_X, BUTTON_Y, BUTTON_A, BUTTON_B };

    /// The one that woke last.
    static PlayControllerEvents* Instance() { return _instance; }

    // A mask of several buttons asks for any of them.
    bool isKeyDown(GamepadButton key) const { return HasAny(_held, key); }
    bool isDownThisFrame(GamepadButton key) const;
    /// Knows of `Start` only.
    bool wasKeyDown(GamepadButton key) const { return wasButton_Start_KeyDown && HasAny(key, GamepadButton::Start); }
    /// By `Key`; false for any other number.
    bool isKeyDown(int key) const;
    bool anyKeyDown() const { return _held != GamepadButton::None; }
    /// Held on a real gamepad or joystick: not by a key that stands for the button, nor by the on-screen controls.
    bool isKeyDownOnPad(GamepadButton key) const;
    GamepadButton Held() const { return _held; }

    void pressedLeft() { Press(GamepadButton::DPadLeft); }
    void pressedRight() { Press(GamepadButton::DPadRight); }
    void pressedUp() { Press(GamepadButton::DPadUp); }
    void pressedDown() { Press(GamepadButton::DPadDown); }
    void pressedButtonA() { Press(GamepadButton::A); }
    void pressedButtonB() { Press(GamepadButton::B); }
    void pressedButtonX() { Press(GamepadButton::X); }
    void pressedButtonY() { Press(GamepadButton::Y); }
    void pressedButtonL1() { Press(GamepadButton::LeftBumper); }
    void pressedButtonL2() { Press(GamepadButton::LeftTrigger); }
    void pressedButtonR1() { Press(GamepadButton::RightBumper); }
    void pressedButtonR2() { Press(GamepadButton::RightTrigger); }
    void pressedButtonStart() { Press(GamepadButton::Start); }

    void canceledLeft() { Cancel(GamepadButton::DPadLeft); }
    void canceledRight() { Cancel(GamepadButton::DPadRight); }
    void canceledUp() { Cancel(GamepadButton::DPadUp); }
    void canceledDown() { Cancel(GamepadButton::DPadDown); }
    void canceledButtonA() { Cancel(GamepadButton::A); }
    void canceledButtonB() { Cancel(GamepadButton::B); }
    void canceledButtonX() { Cancel(GamepadButton::X); }
    void canceledButtonY() { Cancel(GamepadButton::Y); }
    void canceledButtonL1() { Cancel(GamepadButton::LeftBumper); }
    void canceledButtonL2() { Cancel(GamepadButton::LeftTrigger); }
    void canceledButtonR1() { Cancel(GamepadButton::RightBumper); }
    void canceledButtonR2() { Cancel(GamepadButton::RightTrigger); }
    void canceledButtonStart() { Cancel(GamepadButton::Start); }

private:
    void Awake() override;
    void OnEnable() override { controller.Enable(); }
    void OnDisable() override { controller.Disable(); }
    void LateUpdate() override { wasButton_Start_KeyDown = false; }

    std::array<std::pair<GamepadButton, InputAction*>, 13> Actions() const;
    void Press(GamepadButton button);
    void Cancel(GamepadButton button) { _held = Without(_held, button); }

    static inline Ref<PlayControllerEvents> _instance;

    PlayerControls controller;
    GamepadButton _held = GamepadButton::None;
    bool wasButton_Start_KeyDown = false;
};

} // namespace zarnok
