/*
 * Builds the widgets of the older sign-up form and keeps them in the members that its other
 * methods use. The form column holds the address, the error line, both agreements and the opt-out,
 * and the footer holds the policy link and the subscribe button. Awake and the button's handler
 * use these members without a null test, so Build has to run before them.
 */
#include "frame/theme/DialogPanel.h"
#include "platform/ui/InputField.h"
#include "services/newsletter/DialogSubscribeNews.h"

namespace zarnok {

void DialogSubscribeNews::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header("_SUBSCRIBE_NEWS_TITLE");
    panel.Paragraph("_SUBSCRIBE_NEWS_CONTENT");

    const auto form = panel.Body().Child("Form").Column();
    _emailInputField = &theme::InputField(form, "Email", "_SUBSCRIBE_NEWS_EMAIL_PLACEHOLDER");
    _emailInputField->contentType = ui::InputField::ContentType::EmailAddress;
    _txtError = &theme::Label(form, "Error", theme::TextStyle::Caption);
    _txtError->color = theme::kMagenta;
    ui::Builder(*_txtError).Height(theme::kMargin);
    _privacyPolicy1 = &theme::Toggle(form, "Agreement1", "_SUBSCRIBE_NEWS_PRIVACY_POLICY_1");
    _privacyPolicy2 = &theme::Toggle(form, "Agreement2", "_SUBSCRIBE_NEWS_PRIVACY_POLICY_2");
    _doNotShowThisAgain = &theme::Toggle(form, "DoNotShowAgain", "_SUBSCRIBE_NEWS_DISAGREE");

    PrivacyPolicyLink(panel.Footer().Child("Policy").Grow().Row());
    _okButton = &panel.FooterButton("BtnSubscribe", "_SUBSCRIBE_NEWS_SUBSCRIBE")
                     .OnClick(this, &DialogSubscribeNews::OnButtonOkClicked);
    panel.CloseButton().OnClick(this, &DialogSubscribeForm::OnCloseAllDialog);
}

} // namespace zarnok
