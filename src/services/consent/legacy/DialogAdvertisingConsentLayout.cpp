/*
 * Lays out an empty title and paragraph for `Awake` to fill, and a footer where No is the plain
 * button and Yes has the default style.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/legacy/DialogAdvertisingConsent.h"

namespace zarnok {

void DialogAdvertisingConsent::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    titleText = &panel.Header();
    content = &panel.Paragraph();
    panel.FooterButton("BtnNo", "_DIALOG_BUTTON_NO", theme::ButtonStyle::Plain)
        .OnClick(this, &DialogAdvertisingConsent::OnBtnNoPressed);
    panel.FooterButton("BtnYes", "_DIALOG_BUTTON_YES").OnClick(this, &DialogAdvertisingConsent::OnBtnYesPressed);
}

} // namespace zarnok
