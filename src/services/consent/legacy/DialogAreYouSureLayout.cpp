/*
 * Lays out the two ad choices as separate toggles under the paragraph, with Back and OK in the
 * footer. Nothing here ties the toggles together; the handlers added in `Awake` do that.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/legacy/DialogAreYouSure.h"

namespace zarnok {

void DialogAreYouSure::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    titleText = &panel.Header();
    content = &panel.Paragraph();
    toggleGeneric = &theme::Toggle(panel.Body(), "TgGeneric", "LEGAL_CHOICE_GENERIC_ADS");
    toggleInterestBased = &theme::Toggle(panel.Body(), "TgInterestBased", "LEGAL_CHOICE_ADS");
    panel.FooterButton("BtnBack", "LEGAL_BUTTON_BACK", theme::ButtonStyle::Plain)
        .OnClick(this, &DialogAreYouSure::OnBtnBackPressed);
    panel.FooterButton("BtnOK", "_DIALOG_BUTTON_OK").OnClick(this, &DialogAreYouSure::OnBtnSubmitPressed);
}

} // namespace zarnok
