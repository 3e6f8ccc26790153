/*
 * Lays out the prompt on a wide panel, with three links in one row: terms, privacy policy and more
 * information. The last opens a further dialog while this one stays open.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/legacy/DialogGDPRLegalPrompt.h"

namespace zarnok {

void DialogGDPRLegalPrompt::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header("LEGAL_DISCLOSURE_TITLE");
    content = &panel.Paragraph();
    const auto links = panel.Body().Child("Links").Row(theme::kMargin);
    AddTermsOfUseLink(links);
    AddPrivacyPolicyLink(links);
    theme::Link(links, "BtnMoreInfo", "LEGAL_BUTTON_MORE_INFO").onClick.Add(this, OnButtonMoreInfoPressed);
    panel.FooterButton("BtnOK", "_DIALOG_BUTTON_OK").OnClick(this, &DialogGDPRLegalPrompt::OnButtonOKPressed);
}

} // namespace zarnok
