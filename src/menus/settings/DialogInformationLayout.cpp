/*
 * Builds the information panel: the entries, the legal caption after them, and the close button.
 * Only the FAQ button and the caption are kept in fields, because Start changes just these two.
 */
#include "frame/theme/DialogPanel.h"
#include "menus/settings/DialogInformation.h"

namespace zarnok {

void DialogInformation::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("_SETTINGS_INFORMATION");
    // Returns the button's address, so that the FAQ entry can be stored; the other calls ignore
    // it.
    const auto entry = [&](std::string name, std::string_view key, std::string_view icon, auto handler) {
        return &theme::Button(panel.Body(), std::move(name), key, theme::ButtonStyle::Plain, icon)
                    .OnClick(this, handler);
    };
    entry("BtnCredits", "_SETTINGS_CREDITS", "people", &DialogInformation::OnBtnCreditsClicked);
    _btnFAQ = entry("BtnFAQ", "_SETTINGS_FAQ", "help", &DialogInformation::OnBtnFAQClicked);
    entry("BtnTermOfService", "_SETTINGS_TERMS", "document", &DialogInformation::OnBtnTermsOfServiceClicked);
    entry("BtnPrivacyPolicy", "_SETTINGS_PRIVACY", "shield", &DialogInformation::OnBtnPrivacyPolicyPolicyClicked);
    _textLegal = &theme::Label(panel.Body(), "Legal", theme::TextStyle::Caption);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
