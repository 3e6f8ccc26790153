/*
 * Holds what the sign-up forms share: the link to the privacy policy, the way a form closes and
 * the back key's behaviour during typing. Closing goes through the current game scene, if there is
 * one, and then calls the close action in either case.
 */
#include "services/newsletter/DialogSubscribeForm.h"

#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/scenes/SceneController.h"
#include "frame/theme/Theme.h"
#include "input/navigation/BackKey.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {

void DialogSubscribeForm::OnButtonShowPrivacyPolicyClicked(const std::string& /*data*/)
{
    // Without a connection, the dialog gets this same method as its callback, so the connection is
    // tested anew each time the callback runs.
    if (NetworkManager::IsConnect())
        device::OpenUrl(WebviewManager::instance()->LinkPrivacyPolicy());
    else
        GameManager::CreateNoInternetDialog("", Bind(this, &DialogSubscribeForm::OnButtonShowPrivacyPolicyClicked));
}

void DialogSubscribeForm::OnCloseAllDialog()
{
    if (BaseGameScene* scene = SceneController::CurrentGameScene())
        scene->CloseAllDialog(*this, "");
    if (closeAction)
        closeAction("");
}

// The back key must not throw a half-filled form away when the player only meant to stop typing.
void DialogSubscribeForm::OnUpdateDialog()
{
    EndTypingOnBackKey();
    canBeClosedByPhysicalBackBtn = !ui::EventSystem::IsEditingText();
}

ui::Button& DialogSubscribeForm::PrivacyPolicyLink(ui::Builder parent)
{
    return theme::Link(parent, "BtnPrivacyPolicy", "_SUBSCRIBE_NEWS_PRIVACY_LINK")
        .OnClick(this, &DialogSubscribeForm::OnButtonShowPrivacyPolicyClicked, std::string());
}

} // namespace zarnok
