/*
 * Lays out a title, a subtitle and a paragraph, which `Awake` fills with text, over a plain No and
 * a Yes. The labels must therefore exist before `Awake` runs.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/dialogs/DialogCCPAConfirmation.h"

namespace zarnok {

void DialogCCPAConfirmation::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    titleText = &panel.Header();
    subTitleText = &theme::Label(panel.Body(), "SubTitle", theme::TextStyle::Heading);
    content = &panel.Paragraph();
    panel.FooterButton("BtnNo", "_DIALOG_BUTTON_NO", theme::ButtonStyle::Plain)
        .OnClick(this, &DialogCCPAConfirmation::OnBtnNoPressed);
    panel.FooterButton("BtnYes", "_DIALOG_BUTTON_YES").OnClick(this, &DialogCCPAConfirmation::OnBtnYesPressed);
}

} // namespace zarnok
