/*
 * Gives the menu scenes one canvas group for their controls, which follows the scene's foreground
 * state, plus a short button lock, the forced-update check and the exit question. A layout has to
 * call BuildControls before the first foreground change, because both handlers dereference the
 * group it stores.
 */
#include "menus/MenuScene.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "input/GameInputController.h"
#include "platform/Application.h"
#include "platform/graphics/Screen.h"

namespace zarnok {

ui::Builder MenuScene::BuildControls(ui::Builder ui)
{
    _controls = &ui.Child("Controls").Stretch().Add<ui::CanvasGroup>();
    return *_controls;
}

// Switched as a group, so that a button which is off for a reason of its own stays off.
void MenuScene::OnBecomeForeground()
{
    _controls->interactable = true;
    BaseGameScene::OnBecomeForeground();
}

void MenuScene::OnBecomeBackground()
{
    BaseGameScene::OnBecomeBackground();
    _controls->interactable = false;
}

bool MenuScene::CheckForcedUpdate()
{
    // The flag keeps a caller that polls this every frame from starting a second dialog. Only a
    // stored value of exactly 1 counts as a pending update.
    if (isCallingShowDialogUpdate || prefs::GetInt(GameConfigs::KEY_IS_NEW_VERSION_AVAILABLE) != 1)
        return false;
    StartRoutine(ShowDialogUpdateNewVersion());
    return true;
}

void MenuScene::FinishStart()
{
    AccountManager::instance()->IsReadyToPromptForCloudSaveTransfer = AccountManager::IsAuthenticated();
    GameInputController::instance()->SetEnabled(true);
    GameInputController::instance()->isEnableUpdate = true;
}

bool MenuScene::TryLockButtons()
{
    // The exchange sets the lock and yields its old state in one step: the first press passes, and
    // a second within 0.2 seconds gets false and starts no further timer.
    if (std::exchange(lockAllButtons, true))
        return false;
    UnlockButtonsSoon();
    return true;
}

void MenuScene::UnlockButtonsSoon()
{
    constexpr float kLockSeconds = 0.2f;
    CallActionDelay([this] { lockAllButtons = false; }, kLockSeconds);
}

void MenuScene::AskToExit()
{
    GameManager::CreateYesNoDialog("", LoadKey("_DIALOG_TITLE_EXIT_GAME"), LoadKey("_DIALOG_CONTENT_EXIT_GAME"),
                                   LoadKey("_DIALOG_BUTTON_YES"), LoadKey("_DIALOG_BUTTON_NO"), onClickExit);
}

void MenuScene::onClickExit(const std::string&)
{
    screen::Minimise();
    application::Quit();
}

} // namespace zarnok
