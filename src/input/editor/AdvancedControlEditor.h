#pragma once

#include "input/editor/ButtonDragger.h"

namespace zarnok {

/// Pictures of the on-screen controls for the player to arrange. Nothing is stored until `ApplySettings`.
class AdvancedControlEditor final : public Component {
public:
    /// With the stored layout. `parent` must cover the screen.
    static AdvancedControlEditor& Create(ui::Builder parent);

    bool hasButtonOverlap() const;
    /// False when the layout cannot be stored.
    [[nodiscard]] bool ApplySettings();

    void SetPositionFromConfig();
    /// Gives each control its stored size.
    void SetControllerScale();
    void ResetButtonPosition();
    void ResetButtonScale();
    /// Swaps the hands.
    void SwitchSide();

    void SetControllerStyle(TouchLayout::Style style);
    void UpdateOpacity(float opacity);
    /// 3 or 6 buttons.
    void ShowLayout(int layoutType);
    void SetDraggableStatus(bool status);
    void SetAllButtonsVisibility(bool isVisible);
    void SetOverlayPosition();

private:
    PerTouchControl<Ref<ButtonDragger>> _controls;
    TouchLayout _layout;
};

} // namespace zarnok
