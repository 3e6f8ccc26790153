#pragma once

#include "input/touch/ControllerStyle.h"
#include "input/touch/DPadControl.h"
#include "input/touch/TouchButtonControl.h"

namespace zarnok {

/// Builds the on-screen controls under its object, dresses them as the player's `TouchLayout` says, and shows or hides
/// them with `TouchControlManager::ControlEnabled`. Its object must cover the screen.
class ControlLayoutManager final : public Component {
public:
    void Build();
    /// Reads the preferences anew, and tells the play runtime how many buttons the console's pad has.
    void ApplyControllerLayout();
    void LoadTextures();
    /// Logs each control's place in the form that the preferences store.
    void PrintOffsetByScreenPercent() const;

private:
    void Awake() override;
    void OnEnable() override;

    void OnControlStatusChanged(bool status);
    void ApplyToDPad(const TouchLayout& layout);

    Ref<Object> _canvasControl;
    PerTouchControl<Ref<TouchControlBase>> _controls;
    Ref<DPadControl> _dPad;
    Ref<TouchButtonControl> _btnStart;
    std::array<ControllerStyle, 2> controllerStyles;
};

} // namespace zarnok
