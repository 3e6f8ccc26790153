/*
 * Handles the choices of the start dialog and keeps its buttons in step with the account, the
 * connection and the saves. `OnEnable` applies what depends on age, while `Update` follows the
 * connection and the cloud synchronisation. Loading passes through the most checks: connection,
 * sign-in and synchronisation, after which either this dialog or its prompt opens the slot list.
 */
#include "saves/dialogs/DialogStartGame.h"

#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "menus/MainMenuScene.h"
#include "menus/settings/DialogSelectGameVersion.h"
#include "multiplayer/dialogs/DialogMultiplayer.h"
#include "multiplayer/dialogs/DialogMutiplayerTypeSelection.h"
#include "multiplayer/dialogs/MenuLock.h"
#include "saves/dialogs/DialogSaveLoad.h"

#include <algorithm>

namespace zarnok {
namespace {

constexpr float kForbiddenAlpha = 0.1f;
constexpr std::array kVersionsWithFlag{"DE", "EN", "ES", "EU", "FR", "JP", "US"};

/// Tells the player when the device has no network address.
bool CheckAddress()
{
    if (const std::string address = GameManager::getIP(); !address.empty() && address != "0.0.0.0")
        return true;
    const std::string notice = LoadKey("_DIALOG_CREATEJOIN_CONTENT_NO_INTERNET");
    GameManager::CreateConfirmationDialog("", notice, false);
    return false;
}

} // namespace

void DialogStartGame::OnEnable()
{
    RefreshLoadButton();

    const bool underage = AccountManager::IsUnderage();
    // Age is applied through `SetEnabled`, apart from `interactable`, which `Update` overwrites
    // each frame from the connection alone.
    for (const auto& button : {_btnMulti, _btnOnline}) {
        button->SetEnabled(!underage);
        button->object().Get<ui::CanvasGroup>()->alpha = underage ? kForbiddenAlpha : 1;
    }

    _btnGameVersion->SetActive(false);
    ShowGameVersionFlag();
}

void DialogStartGame::Update()
{
    _btnMulti->interactable = _btnOnline->interactable = NetworkManager::IsConnect();
    // Compared with the remembered value, so the saves are counted again when the state flips and
    // not on every frame.
    if (_hasSyncToAwait != AccountManager::instance()->HasSyncToAwait())
        RefreshLoadButton();
}

void DialogStartGame::RefreshLoadButton()
{
    // On a new device the first saves may still be on their way.
    _hasSyncToAwait = AccountManager::instance()->HasSyncToAwait();
    // With no saves yet but a synchronisation pending, the button is already shown; once that
    // ends, the count decides.
    _btnLoad->SetActive(_hasSyncToAwait || GameSave::Instance().CountSave() > 0);
}

void DialogStartGame::ShowGameVersionFlag()
{
    const std::string code = GameSave::Instance().CurrentSaveLanguage();
    // A code outside the list leaves the present icon in place instead of loading a texture for
    // it.
    if (std::ranges::find(kVersionsWithFlag, code) != kVersionsWithFlag.end())
        _imgGameVersion->sprite = Sprite::Load("Textures/Flags/" + code);
}

void DialogStartGame::OnSinglePlayClicked()
{
    MainMenuScene* menu = GameManager::mainMenuScene;
    // `std::exchange` sets the lock and returns its old value in one step: the first tap gets
    // false and goes on, a second gets true and stops here.
    if (!menu || std::exchange(menu->lockAllButtons, true))
        return;
    GameManager::PlaySfx(SFX_ID::SELECT);
    GameManager::modePlay = GameManager::PlayingMode::Single;
    menu->regionStart()->StartCorvane();
    menulock::ReleaseSoon();
}

void DialogStartGame::OnMultiplayPlayClicked()
{
    if (CheckAddress())
        GameManager::OpenDialog<DialogMultiplayer>("LOCAL");
}

void DialogStartGame::OnOnlinePlayClicked()
{
    if (CheckAddress())
        GameManager::OpenDialog<DialogMutiplayerTypeSelection>();
}

void DialogStartGame::OnLoadButtonClicked(const std::string&)
{
    GameManager::modePlay = GameManager::PlayingMode::Single;
    if (!NetworkManager::IsConnect()) {
        // The dialog is given this same handler, so a call from it runs all the checks again from
        // the top.
        GameManager::CreateNoInternetSignInRequiredDialog(Bind(this, &DialogStartGame::OnLoadButtonClicked));
        return;
    }
    // An underage player skips sign-in and synchronisation and goes straight to the slots.
    if (!AccountManager::IsUnderage()) {
        if (!AccountManager::IsAuthenticated())
            return ServicesManager::instance()->ShowRequiredSignIn();
        // While the loading dialog is up and saves are syncing, the tap is dropped without asking
        // the prompt, which would open a dialog of its own.
        const bool signInIsEnding = GameManager::mLoadingDialog && AccountManager::instance()->IsSaveSyncing();
        // When the prompt returns true it has taken over and opens the slot list itself through
        // its `_onDone`; going on here would open it twice.
        if (signInIsEnding || _syncPrompt.WaitIfNeeded())
            return;
    }
    _ShowDialogLoadSave();
}

void DialogStartGame::OnGameVersionButtonClicked(const std::string& data)
{
    GameManager::OpenDialog<DialogSelectGameVersion>(data);
}

void DialogStartGame::_ShowDialogLoadSave()
{
    // Cleared before the dialog opens, because that dialog has its own `SaveSyncPrompt`, which
    // would otherwise wait again.
    AccountManager::instance()->SetIsSaveSyncing(false);
    GameManager::OpenDialog<DialogSaveLoad>(DialogSaveLoad::kLoad);
}

} // namespace zarnok
