#pragma once

#include "platform/codec/Json.h"
#include "platform/scene/Component.h"

namespace zarnok {

/// Gives each screen that comes to the front a focused button, and frames it while a gamepad or the keyboard is in use.
/// Which button, by its index among the screen's active ones, stands in the resource `controlnavigationfile` under the
/// name of the screen's object, or of its scene when that object is the "Canvas".
class ControlNavigationHandler final : public Component {
public:
    static constexpr std::string_view controlnavigationfile = "Configs/controlnavigationfile";

    static ControlNavigationHandler* Instance() { return _instance; }

    /// Makes a scene's root or a dialog the screen that is navigated. Call it again when its buttons change.
    void SetNewStateName(Object& state);

private:
    void Awake() override;
    void Update() override;

    bool LoadBaseData();
    void UpdateControlNavigate(Object& state);
    Object* DefaultButton() const;
    void UpdateHighLightObject(Object& button);
    void HideHighLightPointer();

    static inline Ref<ControlNavigationHandler> _instance;

    Json listBtnInStateDefault;
    Ref<Object> currentState;
    int _defaultIndex = -1;
    RoutineHandle _pendingFocus;
    /// Where the frame is, or where it comes back after a touch.
    Ref<Object> currentButton;
    /// A child of the button that it frames, so it may end with that button.
    Ref<Object> highLightObject;
};

} // namespace zarnok
