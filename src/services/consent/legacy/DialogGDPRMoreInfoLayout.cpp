/*
 * Builds a dialog that needs no code beyond its layout: its texts are set on the spot, and OK
 * merely closes it.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/legacy/DialogGDPRMoreInfo.h"

namespace zarnok {

void DialogGDPRMoreInfo::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("LEGAL_BUTTON_MORE_INFO");
    panel.Paragraph().SetText(Paragraphs({"_GDPR_CONSENT_MORE_INFO_ANDROID", "_GDPR_CONSENT_MORE_INFO_REMOVE"}));
    AddPrivacyPolicyLink(panel.Body().Child("Links").Row());
    CloseOnClick(panel.FooterButton("BtnOK", "_DIALOG_BUTTON_OK"), "");
}

} // namespace zarnok
