/*
 * Lays out a header and a paragraph, both left empty for `OnLoaded` to fill, above one OK button.
 */
#include "frame/theme/DialogPanel.h"
#include "multiplayer/dialogs/DialogMultiHowTo.h"

namespace zarnok {

void DialogMultiHowTo::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    _titleText = &panel.Header();
    _contentText = &panel.Paragraph();
    panel.FooterButton("BtnOK", "_DIALOG_BUTTON_OK").OnClick(this, &DialogMultiHowTo::OnDoneClicked, "");
}

} // namespace zarnok
