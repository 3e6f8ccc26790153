/*
 * Lays out a button for each entry of kActionButtons; a click passes that entry's name to
 * SelectButton, which closes this dialog and hands the name to the waiting remap.
 */
#include "frame/theme/DialogPanel.h"
#include "input/GamepadButton.h"
#include "input/legacy/DialogControllerButtonSelection.h"

namespace zarnok {

void DialogControllerButtonSelection::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("_CONTROL_REMAP_TITLE");
    const auto grid = panel.Body().Child("Buttons").Grid(4, {160, theme::kButtonHeight}, {theme::kGap, theme::kGap});
    for (const ActionButton& button : kActionButtons)
        theme::Button(grid, button.name)
            .OnClick(this, &DialogControllerButtonSelection::SelectButton, std::string(button.name))
            .label->SetText(button.name);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
