/*
 * Opens and closes the dialogs around a sign-in, of which one loading dialog is shared through
 * `GameManager`. Progress reuses that dialog while it is on top; the messages close it first, so
 * that a result never appears beneath a spinner.
 */
#include "backend/SignInDialogs.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "frame/startup/DataFolderNotices.h"
#include "platform/codec/Strings.h"

#include <cerrno>

namespace zarnok::signin {

void ShowProgress(std::string_view titleKey)
{
    // The title is looked up once because both branches need it: a visible dialog is only
    // relabelled, otherwise a new one is made.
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

std::string NotStored(int error)
{
    // A used-up quota counts as a full disk. Another errno, such as EACCES, gets the folder text
    // with its reason in place of `{0}`.
    if (error == ENOSPC || error == EDQUOT)
        return LoadKey("_DIALOG_CONTENT_SIGN_IN_ERROR_WRITE");
    return strings::ReplaceAll(LoadKey("_DIALOG_CONTENT_SIGN_IN_ERROR_FOLDER"), "{0}",
                               datafolder::Reason(error, LoadKey));
}

void ShowNotStored(std::string_view titleKey, int error)
{
    GameManager::FinishLoadingDialog();
    GameManager::CreateConfirmationDialog("", LoadKey(titleKey), NotStored(error));
}

void CloseGameCenterHint()
{
    // The shared pointer is emptied before the hint closes, so a second call finds null and does
    // nothing.
    if (DialogConfirmation* hint = std::exchange(GameManager::dialogCheckingCallbackGameCenter, nullptr))
        hint->FinishedLoading();
}

} // namespace zarnok::signin
