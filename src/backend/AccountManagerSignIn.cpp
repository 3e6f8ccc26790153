#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "backend/SignInDialogs.h"
#include "frame/GameManager.h"
#include "menus/MainMenuScene.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {

bool AccountManager::IsAuthenticated()
{
    const auto* client = CorvaneSDK::instance();
    return client && client->IsAuthenticated();
}

void AccountManager::LoginGooglePlay(const std::string& authCode)
{
    BeginLogin();
    if (authCode.empty())
        return OnLoginError();
    CorvaneSDK::instance()->AuthenticateGG(authCode, Guard([this](const TokenResult&) { OnLoginSuccessful(); }),
                                           Guard([this](int, const std::string&) { OnLoginError(); }));
}

void AccountManager::LoginViaGameCenter(const GameCenterIdentity& identity)
{
    BeginLogin();
    CorvaneSDK::instance()->AuthenticateGameCenter(identity, Guard([this](const TokenResult&) { OnLoginSuccessful(); }),
                                                   Guard([this](int, const std::string&) { OnLoginError(); }));
}

void AccountManager::SignOutOmbrel()
{
    CorvaneSDK::instance()->ClearToken();
    ForgetCells();
}

void AccountManager::BeginLogin()
{
    signin::ShowProgress("_DIALOG_TITLE_SIGN_IN_GAME_SERVER");
    _wasCloudSaveOn = IsCloudSave();
    SetIsCloudSave(true);
}

void AccountManager::OnLoginSuccessful()
{
    auto& services = *ServicesManager::instance();
    services.isSigningServer = false;
    services.SetSignInStatus(true);
    _cloudControllerConfig.reset();
    CorvaneSDK::instance()->GetUserID_New(Bind(this, &AccountManager::OnPlayerId));
    services.UpdateButtonStatus(true);
    signin::ShowOutcome("_DIALOG_TITLE_SIGN_IN_GAME_SERVER", "_DIALOG_CONTENT_SIGNED_IN_SUCCESS",
                        Bind(this, &AccountManager::OnUserLoginConfirmedAction));
}

void AccountManager::OnPlayerId(const std::string& playerId)
{
    if (!IsAuthenticated())
        return;
    if (auto* analytics = AnalyticsManager::instance())
        analytics->UpdateUserProperties(playerId);
    RequestCellList();
}

void AccountManager::OnUserLoginConfirmedAction()
{
    IsReadyToPromptForCloudSaveTransfer = true;
    if (GameManager::mainMenuScene)
        MainMenuScene::UpdateAds();
}

void AccountManager::OnLoginError()
{
    auto& services = *ServicesManager::instance();
    services.isSigningServer = false;
    SetIsCloudSave(_wasCloudSaveOn);
    signin::ShowOutcome("_DIALOG_TITLE_SIGN_IN_ERROR", "_DIALOG_CONTENT_SIGN_IN_ERROR_GAME_SERVER");
    services.UpdateButtonStatus(false);
}

} // namespace zarnok
