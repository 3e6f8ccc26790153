/*
 * Shows on a button whether the player is signed in, and starts a sign-in or sign-out on a click.
 * `OnEnable` and `UpdateButtonName` only mark the button as stale; the next `Update` redraws the
 * check mark, label and sprite together and then raises `onRefreshed`. The Game Center variant
 * wraps the same request in a progress dialog and a timer, both of which end in
 * `UpdateButtonName`.
 */
#include "backend/SignInButton.h"

#include "backend/ServicesManager.h"
#include "backend/SignInDialogs.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/Theme.h"

namespace zarnok {
namespace {

constexpr float kWatchdogSeconds = 5;

} // namespace

void SignInButton::Awake()
{
    _button = &object().Get<ui::Button>()->OnClick(this, &SignInButton::OnButtonClick);
    _signedObj = ui::Builder(theme::Picture(object(), "SignedIn", theme::Shape("check")))
                     .Size(theme::kIconSize, theme::kIconSize)
                     .Hidden();
}

void SignInButton::Update()
{
    // The flag is cleared before the redraw, so a mark set by a handler of `onRefreshed` survives
    // to the next frame.
    if (!std::exchange(_isStale, false))
        return;
    const bool isSigned = ServicesManager::instance()->hasSignedInBefore && ServicesManager::isAccessTokenValid() &&
                          ServicesManager::IsUserSignIn();
    _signedObj->SetActive(isSigned);
    _button->label->SetText(LoadKey(isSigned ? "_SIGN_IN_LOG_OUT" : _signInKey));
    _button->background->sprite = theme::ButtonSprite(isSigned ? theme::ButtonStyle::Green : theme::ButtonStyle::Plain);
    onRefreshed();
}

void SignInButton::OnButtonClick()
{
    if (NetworkManager::IsConnect())
        return SignInOrOut();
    NetworkManager* network = NetworkManager::instance();
    // A retry repeats the whole click, so the dialog returns while the connection is still
    // missing.
    network->onRetryCallback = Guard([this](bool) { OnButtonClick(); });
    GameManager::CreateNoInternetSignInRequiredDialog(Bind(network, &NetworkManager::OnConnectionRetry));
}

void SignInButton::SignInOrOut()
{
    ServicesManager::instance()->PlatformSignin(Guard([this](bool) { UpdateButtonName(); }));
}

void GameCenterSignIn::SignInOrOut()
{
    // A second click must not leave two timers running.
    _watchdog.Stop();
    _watchdog = CallAfter(kWatchdogSeconds, ServicesManager::checkCallbackFromGameCenter);
    signin::ShowProgress("_DIALOG_PROCESSING");
    SignInButton::SignInOrOut();
}

void GameCenterSignIn::UpdateButtonName()
{
    SignInButton::UpdateButtonName();
    _watchdog.Stop();
    GameManager::FinishLoadingDialog();
    signin::CloseGameCenterHint();
}

} // namespace zarnok
