#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// The switches of the on-screen controls, which outlive any scene. Enabling the component sets the controls up.
class TouchControlManager final : public Component {
public:
    /// Nothing covers the game: no dialog, pause, rewind or tutorial step.
    static bool CanShowControl() { return canShowControl; }
    static void SetCanShowControl(bool canShow) { canShowControl = canShow; }

    static bool ControlEnabled() { return controlEnabled; }
    /// Switching on is ignored unless `CanShowControl`.
    static void SetControlEnabled(bool enabled);

    /// False while a real gamepad or joystick is the device in use.
    static bool IsUseTouchControl();

    /// Raised once, at the next enabling, and then emptied.
    static inline Event<> OnSetup;
    static inline Event<> OnRemove;
    static inline Event<bool> OnButtonLayoutStatusChanged;

private:
    void OnEnable() override;
    void OnDisable() override { OnRemove(); }

    static inline bool canShowControl = false;
    static inline bool controlEnabled = false;
};

} // namespace zarnok
