/*
 * Opens the control settings as a child of the older settings window, and stores the input table
 * when they are closed.
 */
#include "input/legacy/SettingsWindow.h"

#include "input/GameInputController.h"

namespace zarnok {

void ControlSettingsWindow::OnClickClose()
{
    if (const auto* input = GameInputController::instance())
        input->SaveInputSettings();
    object().Destroy();
}

void SettingsWindow::OnClickControlSetting()
{
    const Assembly assembly;
    const auto window = ui::Builder(*this).Child("ControlSettingsWindow").Stretch();
    window.Add<ControlSettingsWindow>().Build(window);
    // Comes after Build, which creates the controls to select from.
    window.object().GetInChildren<ui::Selectable>()->Select();
}

} // namespace zarnok
