/*
 * Puts the two toggles between the paragraph and the Next button; `Awake` sets their state and the
 * paragraph's text, so both toggles must exist by then.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/dialogs/DialogCustomizeData.h"

namespace zarnok {

void DialogCustomizeData::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("LEGAL_AD_IMPROVEMENT_TITLE_GDPR");
    content = &panel.Paragraph();
    tgAds = &theme::Toggle(panel.Body(), "TgAds", "LEGAL_CHOICE_ADS");
    tgData = &theme::Toggle(panel.Body(), "TgData", "LEGAL_CHOICE_TRACKING");
    panel.FooterButton("BtnNext", "LEGAL_BUTTON_NEXT").OnClick(this, &DialogCustomizeData::OnBtnNextPressed);
}

} // namespace zarnok
