/*
 * Lays out the help for the on-screen controls: the pages, a hint, and footer buttons that lead to
 * the other control dialogs.
 */
#include "frame/theme/DialogPanel.h"
#include "input/dialogs/DialogControls.h"

namespace zarnok {

void DialogControls::Build(ui::Builder ui)
{
    using theme::ButtonStyle;
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header("_SETTINGS_CONTROLS");
    // OnEnable and SetButtonLayout choose among these pages, so they must be built before either
    // runs.
    _pages = controls_help::Pages::Build(panel.Body());
    panel.Paragraph("_CONTROLS_HOLD_START");

    panel.FooterButton("BtnGamepad", "_CONTROLS_GAMEPAD", ButtonStyle::Plain)
        .OnClick(this, &DialogControls::OpenHandheldControllerInstruction);
    panel.FooterButton("BtnHowTo", "_CONTROLS_HOW_TO", ButtonStyle::Plain)
        .OnClick(this, &DialogControls::OpenCustomizeControlInstruction);
    panel.FooterButton("BtnCustomize", "_CONTROLS_CUSTOMIZE").OnClick(this, &DialogControls::OnButtonCustomizeClicked);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
