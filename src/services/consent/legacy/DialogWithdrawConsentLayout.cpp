/*
 * Lays out the question with a No that only closes the dialog and a red Yes that runs the
 * withdrawal.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/legacy/DialogWithdrawConsent.h"

namespace zarnok {

void DialogWithdrawConsent::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("_GDPR_WITHDRAW_TITLE");
    content = &panel.Paragraph();
    CloseOnClick(panel.FooterButton("BtnNo", "_DIALOG_BUTTON_NO", theme::ButtonStyle::Plain), "");
    panel.FooterButton("BtnYes", "_DIALOG_BUTTON_YES", theme::ButtonStyle::Red).onClick.Add(this, OnBtnYesPressed);
}

} // namespace zarnok
