/*
 * Lays out the disclosure with a row of two legal links under its paragraph and a single OK, which
 * answers the dialog; the paragraph gets its text in `Awake`.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/dialogs/DialogInitialDisclosure.h"

namespace zarnok {

void DialogInitialDisclosure::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("LEGAL_DISCLOSURE_TITLE");
    content = &panel.Paragraph();
    const auto links = panel.Body().Child("Links").Row(theme::kMargin);
    AddTermsOfUseLink(links);
    AddPrivacyPolicyLink(links);
    panel.FooterButton("BtnOK", "_DIALOG_BUTTON_OK").OnClick(this, &DialogInitialDisclosure::OnButtonOKPressed);
}

} // namespace zarnok
