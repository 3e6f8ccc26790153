/*
 * Fills in the information dialog and answers its buttons. Start hides the FAQ entry and puts the
 * game's name into the legal text. The web links share OpenInBrowser, which takes the pressed
 * handler itself as the retry, so that a retry asks for the link anew and checks the connection
 * again.
 */
#include "menus/settings/DialogInformation.h"

#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "menus/settings/DialogCredit.h"
#include "menus/settings/OfflineRetry.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {

void DialogInformation::Start()
{
    _btnFAQ->SetActive(false);
    _textLegal->SetText(strings::Format(LoadKey("_KOLMAR_LEGAL_LINES"), GameConfigs::gameName));
}

void DialogInformation::OnBtnCreditsClicked()
{
    GameManager::OpenDialog<DialogCredit>();
    GameManager::PlaySfx(SFX_ID::OPEN);
}

void DialogInformation::OnBtnFAQClicked()
{
    OpenInBrowser(WebviewManager::LinkFAQ(), &DialogInformation::OnBtnFAQClicked);
}

void DialogInformation::OnBtnTermsOfServiceClicked()
{
    OpenInBrowser(WebviewManager::instance()->LinkTermsOfService(), &DialogInformation::OnBtnTermsOfServiceClicked);
}

void DialogInformation::OnBtnPrivacyPolicyPolicyClicked()
{
    OpenInBrowser(WebviewManager::instance()->LinkPrivacyPolicy(), &DialogInformation::OnBtnPrivacyPolicyPolicyClicked);
}

void DialogInformation::OpenInBrowser(const std::string& link, void (DialogInformation::*retry)())
{
    // The connection is tested first, so being offline offers the retry even for an empty link.
    // Online, an empty link opens nothing.
    if (IsOnlineElseOfferRetry(Bind(this, retry)) && !link.empty())
        device::OpenUrl(link);
    GameManager::PlaySfx(SFX_ID::OPEN);
}

} // namespace zarnok
