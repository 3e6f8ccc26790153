#include "backend/SignInDialogs.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"

namespace zarnok::signin {

void ShowProgress(std::string_view titleKey)
{
    const auto title = LoadKey(titleKey);
    if (DialogLoading* dialog = GameManager::mLoadingDialog) {
        dialog->txtTitle->SetText(title);
        dialog->SetActiveButton(false);
    } else {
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
