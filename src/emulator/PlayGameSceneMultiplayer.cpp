/*
 * Shows and closes the waiting dialog of a two-player game. Requests from the library arrive
 * through `DelegateHandler` on the main thread. Each show method first leaves the pause menu, then
 * opens the dialog, which pauses the runtime, and last sets the button actions.
 * `dialogWaitingMult` is the shared state: while it is set, the later requests switch that dialog
 * instead of opening another.
 */
#include "emulator/DialogPause.h"
#include "emulator/PlayGameScene.h"
#include "frame/GameManager.h"
#include "frame/scenes/SceneController.h"
#include "multiplayer/dialogs/DialogWaitingMult.h"

namespace zarnok {

// The opener refuses while the scene is still loading.
constexpr float kOpenAgainSeconds = 0.5f;

// When the opener refuses, the same request runs again every half second: refused at 0 and 0.5 s,
// it may open at 1 s. `CloseWaitingDialog` ends the attempts.
void PlayGameScene::ShowWaitingDialog(Action func, bool enabletimeout, int timeoutinsec)
{
    LeavePauseMenu();
    if (OpenWaitingDialog(DialogWaitingMult::PauseData(enabletimeout, timeoutinsec)))
        dialogWaitingMult->OnQuitClickCB = OrQuit(std::move(func));
    else
        _waitAgain = CallAfter(kOpenAgainSeconds, [=, this] { ShowWaitingDialog(func, enabletimeout, timeoutinsec); });
}

void PlayGameScene::ShowWaitingDialogWithCode(const std::string& roomCode, Action func, bool encode, bool enabletimeout,
                                              int timeoutinsec)
{
    LeavePauseMenu();
    if (dialogWaitingMult)
        dialogWaitingMult->ChangetoWaitingDialog(roomCode, encode, enabletimeout, timeoutinsec);
    else if (!OpenWaitingDialog(DialogWaitingMult::WaitingData(roomCode, encode, enabletimeout, timeoutinsec)))
        return;
    // Reached only with a dialog, switched or new; a refused request is dropped without another
    // attempt.
    dialogWaitingMult->OnQuitServerClickCB = OrQuit(std::move(func));
}

void PlayGameScene::ShowWaitingDialogWithRetry(Action funcQuit, Action funcRetry)
{
    LeavePauseMenu();
    if (dialogWaitingMult) {
        // Only the library switches an open dialog, so the actions are those of local play.
        dialogWaitingMult->SetCurrentStateDialog(DIALOGWAITINSTATE::INTERRUPT);
        funcQuit = funcRetry = nullptr;
    } else if (!OpenWaitingDialog(DialogWaitingMult::StateData(DIALOGWAITINSTATE::INTERRUPT))) {
        return;
    }
    dialogWaitingMult->OnQuitServerClickCB = OrQuit(std::move(funcQuit));
    dialogWaitingMult->OnRetryClickCB = funcRetry ? std::move(funcRetry) : Bind(this, &PlayGameScene::ClientReconnect);
}

void PlayGameScene::ShowWrongRomNameDialog()
{
    LeavePauseMenu();
    if (dialogWaitingMult)
        dialogWaitingMult->SetCurrentStateDialog(DIALOGWAITINSTATE::WRONGROM);
    else if (!OpenWaitingDialog(DialogWaitingMult::StateData(DIALOGWAITINSTATE::WRONGROM)))
        return CallActionDelay([this] { ShowWrongRomNameDialog(); }, kOpenAgainSeconds);
    dialogWaitingMult->OnQuitClickCB = OrQuit({});
}

void PlayGameScene::CloseWaitingDialog()
{
    _waitAgain.Stop(); // or it would open after its reason has gone, and nothing would close it
    if (!dialogWaitingMult)
        return;
    // The field is emptied before `FinishWaiting` runs, so a nested call to this method would stop
    // at the check above.
    std::exchange(dialogWaitingMult, nullptr)->FinishWaiting();
    CloseAllDialog("true");
    ResumeGame();
}

void PlayGameScene::CloseAllDialog()
{
    // The whole stack, since a question in front of the pause menu would keep that open.
    CloseAllDialog(BaseGameDialog::NO_SFX);
    // Both dialogs went with the stack. A waiting dialog still remembered here would make the next
    // request switch a closed one.
    dialogPause = nullptr;
    dialogWaitingMult = nullptr;
    if (_corvaneManager->IsPauseGame())
        ResumeGame();
    timeResumeTouchManager = -1; // or the touch controls would come back behind the next dialog
}

void PlayGameScene::LeavePauseMenu()
{
    // With the waiting dialog up, the pause belongs to it, and resuming would run the game behind
    // it.
    if (_corvaneManager->IsPauseGame() && dialogPause && !dialogWaitingMult)
        std::exchange(dialogPause, nullptr)->OnResumeClicked();
    timeResumeTouchManager = -1;
}

bool PlayGameScene::OpenWaitingDialog(std::string data)
{
    dialogWaitingMult = GameManager::OpenDialog<DialogWaitingMult>(std::move(data));
    // Pauses only once the dialog exists, so a refusal leaves the game running rather than stopped
    // with nothing on screen.
    if (dialogWaitingMult)
        _corvaneManager->PauseGame();
    return dialogWaitingMult != nullptr;
}

PlayGameScene::Action PlayGameScene::OrQuit(Action action)
{
    return action ? std::move(action) : Bind(this, &PlayGameScene::OnQuitMultiplayer);
}

void PlayGameScene::SendMultiplayerOnlineEventInternal(MenuEvent even)
{
    if (corvaneMultiEventHandle)
        corvaneMultiEventHandle->SendRequest(even);
}

void PlayGameScene::OnQuitMultiplayer(const std::string&)
{
    // The other side is told before the scene changes, while this scene still holds the runtime
    // and the event handle.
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
