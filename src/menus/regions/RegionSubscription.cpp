/*
 * Runs the newsletter sign-up from the button to the service's answer. A press opens the form, or
 * a no-internet dialog that can repeat the press. Submitting raises a loading dialog, which both
 * outcomes take down: success then records that the subscribe dialog is to be hidden and closes
 * the form, while failure shows a message.
 */
#include "menus/regions/RegionSubscription.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "services/newsletter/DialogSubscribeNews_mParticle.h"
#include "services/newsletter/Newsletter.h"

namespace zarnok {
namespace {

void ShowProgress()
{
    GameManager::mLoadingDialog = GameManager::CreateLoadingDialog("", LoadKey("_DIALOG_PROCESSING"));
}

void OnSubscribed(const Ref<BaseGameDialog>& form, const std::string& /*status*/)
{
    GameManager::FinishLoadingDialog();
    AccountManager::SetHasRequestedToHideSubscribeDialog(true);
    // The answer arrives some time after the form was sent, so the form is tested before it is
    // closed.
    if (form)
        form->OnCloseClicked("");
}

/// The form stays open beneath the message, for another try.
void ShowFailure(std::string_view text, bool showHeader)
{
    GameManager::FinishLoadingDialog();
    if (auto* message = GameManager::CreateConfirmationDialog("", text, showHeader))
        message->txtTitle->SetText(LoadKey("_MENU_SIGN_UP"));
}

} // namespace

void RegionSubscription::UpdateSignUpButtonVisibility()
{
    const bool allowed = !AccountManager::IsUnderage();
    // The exchange marks the service as started while it reads the old mark, so later refreshes do
    // not start it again. For an underage player the && stops before the exchange, which leaves
    // the mark untouched and lets a later refresh start the service.
    if (allowed && !std::exchange(AccountManager::instance()->isMParticleInitialized, true))
        newsletter::StartCustomerData();
    _btnSignUp->SetActive(allowed);
}

void RegionSubscription::OnBtnSignUpPressed(const std::string&)
{
    // The form is kept in a member because OnSubscribe_mParticle needs it later, to have it closed
    // on success.
    if (NetworkManager::IsConnect())
        dialogSubscribe_mParticle =
            GameManager::CreateSubscribeDialog_mParticle(Bind(this, &RegionSubscription::OnSubscribe_mParticle));
    else
        GameManager::CreateNoInternetDialog("", Bind(this, &RegionSubscription::OnBtnSignUpPressed));
}

void RegionSubscription::OnSubscribe_mParticle(const std::string& email, const std::string& dob,
                                               const std::string& country, const std::string& prefferedPlatforms,
                                               const std::string& language)
{
    ShowProgress();
    // The texts that come with the failure are ignored in favour of one localized message.
    const auto failed =
        Guard([](const std::string&, const std::string&) { ShowFailure(LoadKey("_SUBSCRIBE_NEWS_FAILED"), true); });
    // bind_front copies the form's reference into the callback at this point, so setting the
    // member to another form later does not change which one is closed.
    CorvaneSDK::instance()->sendSubscribe_mParticle(GameConfigs::gameName, email, dob, country, prefferedPlatforms,
                                                    language, std::bind_front(OnSubscribed, dialogSubscribe_mParticle),
                                                    failed);
}

void RegionSubscription::OnSubscribe(const std::string& email)
{
    ShowProgress();
    // Here the title that comes with the failure is the message itself, shown without a header.
    const auto failed = Guard([](const std::string& title, const std::string&) { ShowFailure(title, false); });
    CorvaneSDK::instance()->sendSubcriberMail(strings::ReplaceAll(strings::PercentEncode(email), ".", "%2E"),
                                              std::bind_front(OnSubscribed, dialogSubscribe), failed);
}

} // namespace zarnok
