#pragma once

#include "input/dialogs/ControlsHelp.h"

namespace zarnok {

/// Explains the on-screen controls, and leads to their editor and to the gamepad's help.
class DialogControls final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

    void OnButtonCustomizeClicked();
    void OpenHandheldControllerInstruction();
    void OpenCustomizeControlInstruction();
    /// Shows the page for 3 buttons, or for any other number the one for 6.
    void SetButtonLayout(int layout) const { _pages.Show(layout == 3 ? _pages.layout3 : _pages.layout6); }

private:
    void OnEnable() override { _pages.Show(_pages.layoutCombo); }

    controls_help::Pages _pages;
};

} // namespace zarnok
