/*
 * Builds the mParticle sign-up form: a row of typed fields, a row of pickers, the agreement, and a
 * footer with the policy link and the subscribe button. The members set here are the ones that
 * Awake connects and the button's state is worked out from, so Build has to run first.
 */
#include "frame/theme/DialogPanel.h"
#include "services/newsletter/DialogSubscribeNews_mParticle.h"
#include "services/newsletter/SubscribeInputField.h"

namespace zarnok {

void DialogSubscribeNews_mParticle::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header("_SUBSCRIBE_NEWS_TITLE");

    const auto fields = panel.Body().Child("Fields").Column(theme::kSmallGap);
    const auto typed = fields.Child("Typed").Row(theme::kGap);
    _email =
        &SubscribeInputField::CreateTyped(typed, "Email", "_SUBSCRIBE_NEWS_EMAIL", "_SUBSCRIBE_NEWS_EMAIL_PLACEHOLDER");
    _email->input->contentType = ui::InputField::ContentType::EmailAddress;
    _email->input->characterLimit = 254;
    _dob = &SubscribeInputField::CreateTyped(typed, "DateOfBirth", "_SUBSCRIBE_NEWS_DATE",
                                             "_SUBSCRIBE_NEWS_DATE_PLACEHOLDER");
    // Ten characters are just enough for the longest form of date that the check accepts, such as
    // 31/12/1990.
    _dob->input->characterLimit = 10;

    const auto pickers = fields.Child("Pickers").Row(theme::kGap);
    _country = &SubscribeInputField::CreatePicker(pickers, "Country", "_SUBSCRIBE_NEWS_SELECT_COUNTRY_TITLE");
    _preffered = &SubscribeInputField::CreatePicker(pickers, "Platforms", "_SUBSCRIBE_NEWS_SELECT_PREFFERED_TITLE");
    _language = &SubscribeInputField::CreatePicker(pickers, "Language", "_SUBSCRIBE_NEWS_SELECT_LANGUAGE_TITLE");

    _agreement = &theme::Toggle(panel.Body(), "Agreement", "_SUBSCRIBE_NEWS_AGREEMENT");
    // Lets markup inside the translated agreement take effect, where it would otherwise appear as
    // plain characters.
    _agreement->label->SetRichText(true);

    PrivacyPolicyLink(panel.Footer().Child("Policy").Grow().Row());
    _okButton = &panel.FooterButton("BtnSubscribe", "_SUBSCRIBE_NEWS_SUBSCRIBE")
                     .OnClick(this, &DialogSubscribeNews_mParticle::OnButtonOkClicked);
    panel.CloseButton().OnClick(this, &DialogSubscribeForm::OnCloseAllDialog);
}

} // namespace zarnok
