#include "emulator/PlayGameScene.h"
#include "frame/GameManager.h"
#include "frame/scenes/SceneController.h"

namespace zarnok {

// TODO(#8): the waiting dialog.
void PlayGameScene::ShowWaitingDialog(Action, bool, int) {}
void PlayGameScene::ShowWaitingDialogWithCode(const std::string&, Action, bool, bool, int) {}
void PlayGameScene::ShowWaitingDialogWithRetry(Action, Action) {}
void PlayGameScene::ShowWrongRomNameDialog() {}
void PlayGameScene::CloseWaitingDialog() {}
void PlayGameScene::CloseAllDialog() {}
void PlayGameScene::SendMultiplayerOnlineEventInternal(MenuEvent) {}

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
