/*
 * Runs the older sign-up form. The subscribe button can be pressed only while both agreements are
 * on, and a press hands on the address only if it passes the loose check for an at sign and a
 * later dot.
 */
#include "services/newsletter/DialogSubscribeNews.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/ui/InputField.h"
#include "services/newsletter/SignUpChecks.h"

namespace zarnok {

void DialogSubscribeNews::Awake()
{
    const auto update = [this](bool) { UpdateOkButton(); };
    _privacyPolicy1->onValueChanged.Add(this, update);
    _privacyPolicy2->onValueChanged.Add(this, update);
    _doNotShowThisAgain->onValueChanged.Add(this, AccountManager::SetHasRequestedToHideSubscribeDialog);
    UpdateOkButton();
}

void DialogSubscribeNews::UpdateOkButton()
{
    _okButton->interactable = _privacyPolicy1->IsOn() && _privacyPolicy2->IsOn();
}

void DialogSubscribeNews::OnButtonOkClicked()
{
    GameManager::PlaySfx(SFX_ID::SELECT);
    const std::string& email = _emailInputField->GetText();
    const bool isValid = newsletter::LooksLikeEmail(email);
    // A good address also clears the message that an earlier press left.
    _txtError->SetText(isValid ? "" : LoadKey("_SUBSCRIBE_NEWS_EMAIL_INVALID"));
    if (isValid && onSubscribe)
        onSubscribe(email);
}

} // namespace zarnok
