#include "emulator/DialogPause.h"
#include "emulator/PlayGameScene.h"
#include "frame/GameManager.h"
#include "frame/scenes/SceneController.h"
#include "multiplayer/dialogs/DialogWaitingMult.h"

namespace zarnok {

// The opener refuses while the scene is still loading.
constexpr float kOpenAgainSeconds = 0.5f;

void PlayGameScene::ShowWaitingDialog(Action func, bool enabletimeout, int timeoutinsec)
{
    LeavePauseMenu();
    if (OpenWaitingDialog(DialogWaitingMult::PauseData(enabletimeout, timeoutinsec)))
        _dialogWaitingMult->OnQuitClickCB = OrQuit(std::move(func));
    else
        _waitAgain = CallAfter(kOpenAgainSeconds, [=, this] { ShowWaitingDialog(func, enabletimeout, timeoutinsec); });
}

void PlayGameScene::ShowWaitingDialogWithCode(const std::string& roomCode, Action func, bool encode, bool enabletimeout,
                                              int timeoutinsec)
{
    LeavePauseMenu();
    if (_dialogWaitingMult)
        _dialogWaitingMult->ChangetoWaitingDialog(roomCode, encode, enabletimeout, timeoutinsec);
    else if (!OpenWaitingDialog(DialogWaitingMult::WaitingData(roomCode, encode, enabletimeout, timeoutinsec)))
        return;
    _dialogWaitingMult->OnQuitServerClickCB = OrQuit(std::move(func));
}

void PlayGameScene::ShowWaitingDialogWithRetry(Action funcQuit, Action funcRetry)
{
    LeavePauseMenu();
    if (_dialogWaitingMult) {
        // Only the library switches an open dialog, so the actions are those of local play.
        _dialogWaitingMult->SetCurrentStateDialog(DIALOGWAITINSTATE::INTERRUPT);
        funcQuit = funcRetry = nullptr;
    } else if (!OpenWaitingDialog(DialogWaitingMult::StateData(DIALOGWAITINSTATE::INTERRUPT))) {
        return;
    }
    _dialogWaitingMult->OnQuitServerClickCB = OrQuit(std::move(funcQuit));
    _dialogWaitingMult->OnRetryClickCB = funcRetry ? std::move(funcRetry) : Bind(this, &PlayGameScene::ClientReconnect);
}

void PlayGameScene::ShowWrongRomNameDialog()
{
    LeavePauseMenu();
    if (_dialogWaitingMult)
        _dialogWaitingMult->SetCurrentStateDialog(DIALOGWAITINSTATE::WRONGROM);
    else if (!OpenWaitingDialog(DialogWaitingMult::StateData(DIALOGWAITINSTATE::WRONGROM)))
        return CallActionDelay([this] { ShowWrongRomNameDialog(); }, kOpenAgainSeconds);
    _dialogWaitingMult->OnQuitClickCB = OrQuit({});
}

void PlayGameScene::CloseWaitingDialog()
{
    _waitAgain.Stop(); // or it would open after its reason has gone, and nothing would close it
    if (!_dialogWaitingMult)
        return;
    std::exchange(_dialogWaitingMult, nullptr)->FinishWaiting();
    CloseAllDialog("true");
    ResumeGame();
}

void PlayGameScene::CloseAllDialog()
{
    // The whole stack, since a question in front of the pause menu would keep that open.
    CloseAllDialog(BaseGameDialog::NO_SFX);
    _dialogPause = nullptr;
    _dialogWaitingMult = nullptr;
    if (_corvaneManager->IsPauseGame())
        ResumeGame();
    _timeResumeTouchManager = -1; // or the touch controls would come back behind the next dialog
}

void PlayGameScene::LeavePauseMenu()
{
    if (_corvaneManager->IsPauseGame() && _dialogPause && !_dialogWaitingMult)
        std::exchange(_dialogPause, nullptr)->OnResumeClicked();
    _timeResumeTouchManager = -1;
}

bool PlayGameScene::OpenWaitingDialog(std::string data)
{
    _dialogWaitingMult = GameManager::OpenDialog<DialogWaitingMult>(std::move(data));
    if (_dialogWaitingMult)
        _corvaneManager->PauseGame();
    return _dialogWaitingMult != nullptr;
}

PlayGameScene::Action PlayGameScene::OrQuit(Action action)
{
    return action ? std::move(action) : Bind(this, &PlayGameScene::OnQuitMultiplayer);
}

void PlayGameScene::SendMultiplayerOnlineEventInternal(MenuEvent even)
{
    if (_corvaneMultiEventHandle)
        _corvaneMultiEventHandle->SendRequest(even);
}

void PlayGameScene::OnQuitMultiplayer(const std::string&)
{
    if (GameManager::modePlay == GameManager::PlayingMode::Multiplayer_Local)
        _corvaneManager->SendQuitMessage();
    else
        SendMultiplayerOnlineEventInternal(MenuEvent::ON_BACK_TO_MAINMENU);
    SceneController::instance()->ChangeScene("MainMenu");
}

void PlayGameScene::ClientReconnect(const std::string&)
{
    _corvaneManager->ClientReconnect();
}

} // namespace zarnok
