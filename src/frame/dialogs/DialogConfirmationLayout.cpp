/*
 * Builds the panel and fills the references through which callers set the texts and switch parts
 * on or off.
 */
#include "frame/dialogs/DialogConfirmation.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void DialogConfirmation::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    txtTitle = &panel.Header();
    header = panel.HeaderBar();
    txtContent = &panel.Paragraph();
    btnOK = &panel.FooterButton("BtnOK", "_DIALOG_BUTTON_OK").OnClick(this, &DialogConfirmation::OnButtonClicked);
    txtPositiveButton = btnOK->label;
    btnClose = &CloseOnClick(panel.CloseButton());
    // Hidden at first; a caller shows it with `ActiveCloseButton`.
    btnClose->SetActive(false);
}

} // namespace zarnok
