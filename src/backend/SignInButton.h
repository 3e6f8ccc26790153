#pragma once

#include "platform/ui/Selectable.h"

namespace zarnok {

/// Makes a themed button on the same object sign the player in or out, and show which it will do.
class SignInButton : public Component {
public:
    /// The label has just been brought up to date.
    Event<> onRefreshed;

    void OnButtonClick();

protected:
    explicit SignInButton(std::string_view signInKey) : _signInKey(signInKey) {}

    void OnEnable() override { _isStale = true; }
    /// A click while there is a connection.
    virtual void SignInOrOut();
    /// The sign-in has reported; the label follows in the next frame.
    virtual void UpdateButtonName() { _isStale = true; }

private:
    void Awake() override;
    void Update() override;

    std::string_view _signInKey;
    Ref<ui::Button> _button;
    Ref<Object> _signedObj;
    bool _isStale = true;
};

/// This platform's button: `button.object().Add<GoogleSignIn>()`.
class GoogleSignIn final : public SignInButton {
public:
    GoogleSignIn() : SignInButton("_SIGN_IN_GOOGLE") {}
};

/// The other platform's. Its service stays silent when it is switched off, so a watchdog points to the settings.
class GameCenterSignIn final : public SignInButton {
public:
    GameCenterSignIn() : SignInButton("_SIGN_IN_APPLE_ID") {}

private:
    void SignInOrOut() override;
    void UpdateButtonName() override;

    RoutineHandle _watchdog;
};

} // namespace zarnok
