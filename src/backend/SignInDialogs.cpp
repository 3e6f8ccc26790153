#include "backend/SignInDialogs.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"

namespace zarnok::signin {

void ShowProgress(std::string_view titleKey)
{
    const auto title = LoadKey(titleKey);
    const BaseGameScene* scene = SceneController::CurrentGameScene();
    // One that is covered, or closed and fading out, would show the player nothing.
    if (DialogLoading* dialog = GameManager::mLoadingDialog; dialog && scene && scene->GetCurrentDialog() == dialog) {
        dialog->txtTitle->SetText(title);
        dialog->SetActiveButton(false);
    } else {
        GameManager::FinishLoadingDialog();
        GameManager::mLoadingDialog = GameManager::CreateLoadingDialog("", title);
    }
}

void ShowOutcome(std::string_view titleKey, std::string_view contentKey, std::function<void()> onConfirmed)
{
    GameManager::FinishLoadingDialog();
    GameManager::CreateConfirmationDialog("", LoadKey(titleKey), LoadKey(contentKey),
                                          [onConfirmed = std::move(onConfirmed)](const std::string&) {
                                              if (onConfirmed)
                                                  onConfirmed();
                                          });
}

void CloseGameCenterHint()
{
    if (DialogConfirmation* hint = std::exchange(GameManager::dialogCheckingCallbackGameCenter, nullptr))
        hint->FinishedLoading();
}

} // namespace zarnok::signin
