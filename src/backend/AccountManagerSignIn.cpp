/*
 * Carries a sign-in from the platform's proof of identity to a usable cloud account. Both login
 * methods open the progress dialog and switch cloud saves on, then hand over to _OnLoginSuccessful
 * or _OnLoginError. Success fetches the player id, which in turn requests the cell list, while the
 * outcome dialog waits for the player's confirmation. An error puts the cloud-save switch back to
 * its earlier state.
 */
#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "backend/SignInDialogs.h"
#include "frame/GameManager.h"
#include "menus/MainMenuScene.h"
#include "platform/storage/SecretStore.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {

bool AccountManager::IsAuthenticated()
{
    const auto* client = CorvaneSDK::instance();
    // With no client instance the player counts as signed out, so this can be asked at any time.
    return client && client->IsAuthenticated();
}

void AccountManager::LoginGooglePlay(const std::string& authCode)
{
    // Has to come before the check of the code, because _OnLoginError restores the switch that
    // _ShowLoading remembers. An empty code then fails with error 0, which leads to the general
    // error text.
    _ShowLoading();
    if (authCode.empty())
        return _OnLoginError();
    CorvaneSDK::instance()->AuthenticateGG(authCode, Guard([this](const TokenResult&) { _OnLoginSuccessful(); }),
                                           Guard([this](int code, const std::string&) { _OnLoginError(code); }));
}

void AccountManager::LoginViaGameCenter(const GameCenterIdentity& identity)
{
    _ShowLoading();
    CorvaneSDK::instance()->AuthenticateGameCenter(
        identity, Guard([this](const TokenResult&) { _OnLoginSuccessful(); }),
        Guard([this](int code, const std::string&) { _OnLoginError(code); }));
}

void AccountManager::SignOutOmbrel()
{
    CorvaneSDK::instance()->ClearToken();
    // The cells and cloud copies belong to the player who has just left and must not show up under
    // the next one.
    ForgetCells();
    ForgetCloudCopies();
}

void AccountManager::_ShowLoading()
{
    signin::ShowProgress("_DIALOG_TITLE_SIGN_IN_GAME_SERVER");
    // Read before the next line turns the switch on; the other way round, a failed sign-in would
    // always leave cloud saves on.
    _wasCloudSaveOn = IsCloudSave();
    SetIsCloudSave(true);
}

void AccountManager::_OnLoginSuccessful()
{
    auto& services = *ServicesManager::instance();
    services.isSigningServer = false;
    services.SetSignInStatus(true);
    _cloudControllerConfig.reset();
    // Announced before the id is requested, so that the failure callback below has an expectation
    // to give up. On success OnPlayerId goes on to request the list.
    ExpectCellList();
    CorvaneSDK::instance()->GetUserID_New(Bind(this, &AccountManager::OnPlayerId),
                                          Guard([this](int, const std::string&) { GiveUpCellList(); }));
    services.UpdateButtonStatus(true);
    signin::ShowOutcome("_DIALOG_TITLE_SIGN_IN_GAME_SERVER", "_DIALOG_CONTENT_SIGNED_IN_SUCCESS",
                        Bind(this, &AccountManager::OnUserLoginConfirmedAction));
}

void AccountManager::OnPlayerId(const std::string& playerId)
{
    // The id arrives later, and the player may have signed out by then; a cell list must not be
    // requested for nobody.
    if (!IsAuthenticated())
        return;
    if (auto* analytics = AnalyticsManager::instance())
        analytics->UpdateUserProperties(playerId);
    RequestCellList(HideLoadingAfterLoginConfirm);
}

void AccountManager::OnUserLoginConfirmedAction()
{
    // The cell list may still be on its way when the player confirms, so the loading dialog is
    // closed here as well as from RequestCellList.
    HideLoadingAfterLoginConfirm();
    IsReadyToPromptForCloudSaveTransfer = true;
    if (GameManager::mainMenuScene)
        MainMenuScene::UpdateAds();
}

void AccountManager::HideLoadingAfterLoginConfirm()
{
    GameManager::FinishLoadingDialog();
}

void AccountManager::_OnLoginError(int errorCode)
{
    auto& services = *ServicesManager::instance();
    services.isSigningServer = false;
    SetIsCloudSave(_wasCloudSaveOn);
    // The failed write of the tokens is the store's latest, for the failure is told at once.
    if (errorCode == CorvaneSDK::ERR_NOT_STORED)
        signin::ShowNotStored("_DIALOG_TITLE_SIGN_IN_ERROR", secrets::WriteError());
    else
        signin::ShowOutcome("_DIALOG_TITLE_SIGN_IN_ERROR", "_DIALOG_CONTENT_SIGN_IN_ERROR_GAME_SERVER");
    services.UpdateButtonStatus(false);
}

} // namespace zarnok
