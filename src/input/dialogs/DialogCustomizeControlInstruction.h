#pragma once

#include "input/dialogs/ControlsHelp.h"

namespace zarnok {

/// Tells the player how to rearrange the on-screen controls and remap a gamepad.
class DialogCustomizeControlInstruction final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

private:
    void OnEnable() override { _pages.Show(_pages.layoutCombo); }

    controls_help::Pages _pages;
};

} // namespace zarnok
