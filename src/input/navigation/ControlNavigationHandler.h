#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// Gives each screen that comes to the front a focused button, and frames it while a gamepad or the keyboard is in use.
class ControlNavigationHandler final : public Component {
public:
    static ControlNavigationHandler* Instance() { return _instance; }

    /// Makes a scene's root or a dialog the screen that is navigated. Call it again when its buttons change.
    void SetNewStateName(Object& state);

private:
    void Awake() override;

    static inline Ref<ControlNavigationHandler> _instance;

    Ref<Object> _currentState;
};

} // namespace zarnok
