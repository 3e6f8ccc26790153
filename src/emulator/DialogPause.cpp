/*
 * Runs the pause menu: its buttons resume the game, open the settings or the rewards, save, or
 * leave for the main menu. A save is handed to a `DialogSaveLoad`, which answers later with a
 * text, and the method bound in `OpenSaveDialog` decides whether the player then stays or leaves.
 * Until a stored flag says that its two hints are done, the menu leads the player from the
 * settings button to the rewards button, and closing takes a shorter path. Resuming closes the
 * menu first and only then tells the scene to go on.
 */
#include "emulator/DialogPause.h"

#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "emulator/PlayGameScene.h"
#include "emulator/rewards/DialogRewards.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "frame/theme/DialogAnimator.h"
#include "input/navigation/ControlNavigationHandler.h"
#include "menus/settings/DialogSettings.h"
#include "menus/tutorial/TutorialFlow.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/codec/Strings.h"
#include "platform/graphics/Screen.h"
#include "saves/GameSave.h"
#include "saves/dialogs/DialogSaveLoad.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

constexpr std::string_view kTutorialKey = "IsCompletedTutorialDialogPause";
constexpr float kSmallDisplayHeight = 700;

// Code that gets true here uses `TutorialFlow::instance()` without a test of its own, so the null
// check has to stay part of this answer.
bool IsTutorialPending()
{
    return !DialogPause::isCompletedTutorialDialogPause() && TutorialFlow::instance() &&
           !CorvaneManager::IsInMultiplayerMode();
}

} // namespace

bool DialogPause::isCompletedTutorialDialogPause()
{
    // Relies on `SetBool` in `OnTutorialRewardsComplete` storing true as the integer 1 under the
    // same key.
    return prefs::GetInt(kTutorialKey) == 1;
}

// Adapts a method without parameters to the dialog actions, which pass a text; the text is
// dropped.
BaseGameDialog::Action DialogPause::Call(void (DialogPause::*method)())
{
    return Guard([this, method](const std::string&) { (this->*method)(); });
}

void DialogPause::Awake()
{
    const bool online = GameManager::modePlay == GameManager::PlayingMode::Multiplayer_Online;
    _txtTimeOut->SetActive(online);
    // The end is a fixed point in time, set once: with a clock at 100 and 30 seconds to wait, it
    // is 130, however slowly the frames come. Outside online play it stays 0, which `Update` takes
    // as nothing to show.
    if (online)
        _waitingEnd = Clock::Now() + MultiplayerManager::Instance()->wattingSeconds;
    // This test differs from the one for the countdown above. Hiding three of the five tiles
    // leaves Resume and Main Menu, which is why `Build` lays out two columns in the same mode.
    for (const auto& button : {_btnSaveGame, _btnSettings, _btnReward})
        button->SetActive(!CorvaneManager::IsInMultiplayerMode());
}

void DialogPause::OnOpen(const std::string& data)
{
    BaseGameDialog::OnOpen(data);
    const int score = GameManager::playGameScene ? GameManager::playGameScene->GetOmbrelHighScore() : 0;
    // A score of 0 also stands for one that could not be read, so it is not sent.
    // `PlayGameScene::OnDisable` clears `CheatEnabled` when the game scene goes.
    if (score > 0 && ServicesManager::IsUserSignIn() && !GameSave::Instance().CheatEnabled)
        ServicesManager::ReportScore(score);
}

void DialogPause::OnClose(const std::string& data)
{
    if (isCompletedTutorialDialogPause()) {
        BaseGameDialog::OnClose(data);
        return;
    }
    // Without its fade the menu would still take taps until it is destroyed, and a second Resume resumes twice.
    if (auto* animator = object().Get<DialogAnimator>())
        animator->StopInput();
}

void DialogPause::Start()
{
    AnalyticsManager::instance()->PauseMenuOpen();
    if (screen::Size().y < kSmallDisplayHeight)
        ShrinkForSmallDisplay();
    canBeClosedByPhysicalBackBtn = isCompletedTutorialDialogPause();
    // First of two chained hints. Finishing it calls `OnTutorialOptionComplete`, which starts the
    // second one or ends the chain.
    if (IsTutorialPending())
        TutorialFlow::instance()->PlayAction(_btnSettings->object(), LoadKey("_TUTORIAL_STATE_OPTIONBUTTON"), {},
                                             Bind(this, &DialogPause::OnTutorialOptionComplete));
}

void DialogPause::Update()
{
    BaseGameDialog::Update();
    // Rounds up, so that 12.3 seconds left reads as 13 and the display never reaches 0 while time
    // remains.
    const auto seconds = static_cast<int>(std::ceil(_waitingEnd - Clock::Now()));
    // `exchange` stores the new number and yields the old one, so the text is looked up and
    // formatted only when the number changes, not in each frame. For 13 it ends in "(-13s)". Once
    // the time is over, the first test fails and the last text stays.
    if (seconds > 0 && std::exchange(_shownSeconds, seconds) != seconds)
        _txtTimeOut->SetText(strings::Format(
            LoadKey("_DIALOG_WAITING_MULTI_CONTENT_WAITING_2") + "<color=#3FA3F7FF>(-{0}s)</color>", seconds));
}

void DialogPause::OnDestroy()
{
    if (auto* analytics = AnalyticsManager::instance())
        analytics->PauseMenuClose();
}

void DialogPause::OnTutorialOptionComplete()
{
    // A hint cannot point at a hidden button, so the chain ends here and still counts as done.
    if (!_btnReward->object().IsActive())
        return OnTutorialRewardsComplete();
    TutorialFlow::instance()->PlayAction(_btnReward->object(), LoadKey("_TUTORIAL_STATE_REWARDSBUTTON"), {},
                                         Bind(this, &DialogPause::OnTutorialRewardsComplete));
}

// The common end of the hints, whether the last one was finished, it was skipped, or a button
// press cut them short through `EndTutorial`. Storing the flag makes `IsTutorialPending` false
// from here on.
void DialogPause::OnTutorialRewardsComplete()
{
    ControlNavigationHandler::Instance()->SetNewStateName(object());
    prefs::SetBool(kTutorialKey, true);
}

// A highlighted button can be pressed, and the hint must not stay on top of what that opens.
void DialogPause::EndTutorial()
{
    // Does nothing once the hints are done, so the button handlers can call it every time.
    if (IsTutorialPending())
        TutorialFlow::instance()->EndAction([this] { OnTutorialRewardsComplete(); });
}

void DialogPause::OnResumeClicked()
{
    EndTutorial();
    // Has to come before the resume: `PlayGameScene::ResumeGame` shows the touch controls only
    // when no dialog is current.
    CloseDialog();
    GameManager::playGameScene->ResumeOnPause();
}

void DialogPause::OnSettingsClicked()
{
    EndTutorial();
    using enum EnumCollection::SettingsType;
    if (auto* settings = GameManager::OpenDialog<DialogSettings>())
        settings->Preconfigure(this, {}, LoadKey("_OPTIONS_TITLE"),
                               std::vector{GameCenter, GooglePlus, Invite, Music, Notification, Information,
                                           ZendeskHelpCenter, ControlSettings});
}

void DialogPause::OnRewardButtonClicked()
{
    EndTutorial();
    // Without a connection the dialog receives this same method as its action, so a retry tests
    // the connection again.
    if (NetworkManager::IsConnect())
        GameManager::OpenDialog<DialogRewards>();
    else
        GameManager::CreateNoInternetDialog({}, Call(&DialogPause::OnRewardButtonClicked));
}

void DialogPause::OnMainClicked()
{
    const auto ask = [](const char* content, const char* yes, const char* no, Action onYes, Action onNo) {
        GameManager::CreateYesNoDialog({}, LoadKey("_DIALOG_TITLE_EXIT_TO_MAIN_MENU"), LoadKey(content), LoadKey(yes),
                                       LoadKey(no), std::move(onYes), std::move(onNo));
    };
    // Three different questions. In multiplayer, Quit goes through the scene and Cancel does
    // nothing. An underage player is offered Resume or Quit, with no save. Others choose between
    // saving before they leave and leaving at once. In the last two cases the second button is the
    // one that quits.
    if (CorvaneManager::IsInMultiplayerMode())
        ask("_DIALOG_MULTI_CONTENT_EXIT_TO_MAIN_MENU", "_DIALOG_BUTTON_QUIT", "_DIALOG_BUTTON_CANCEL",
            Bind(GameManager::playGameScene.get(), &PlayGameScene::OnQuitMultiplayer), {});
    else if (AccountManager::IsUnderage())
        ask("_DIALOG_CONTENT_EXIT_GAME", "_AP_RESUME", "_DIALOG_BUTTON_QUIT", Call(&DialogPause::OnResumeClicked),
            Call(&DialogPause::OnClickCancel));
    else
        ask("_DIALOG_CONTENT_EXIT_TO_MAIN_MENU", "_DIALOG_BUTTON_SAVE_GAME", "_DIALOG_BUTTON_QUIT",
            Call(&DialogPause::OnClickSave), Call(&DialogPause::OnClickCancel));
}

void DialogPause::OnClickSave()
{
    GameManager::playGameScene->corvaneManager()->SendQuitMessage();
    // Only opens the save dialog. The scene changes later, in `OnSaveCompletedAndGoMainMenu`, and
    // only after a successful save.
    SaveAndGoMainMenuWhenCompleted();
}

// Leaves for the main menu without saving; it is the action of the Quit buttons, not of a Cancel
// button.
void DialogPause::OnClickCancel()
{
    GameManager::playGameScene->corvaneManager()->SendQuitMessage();
    SceneController::instance()->ChangeScene("MainMenu");
}

void DialogPause::OnSaveClicked()
{
    SaveAndCloseWhenCompleted();
}

void DialogPause::SaveAndCloseWhenCompleted()
{
    OpenSaveDialog(&DialogPause::OnSaveCompleted);
}

void DialogPause::SaveAndGoMainMenuWhenCompleted()
{
    OpenSaveDialog(&DialogPause::OnSaveCompletedAndGoMainMenu);
}

void DialogPause::OpenSaveDialog(void (DialogPause::*onCompleted)(const std::string&))
{
    if (auto* dialog = GameManager::OpenDialog<DialogSaveLoad>(DialogSaveLoad::kSave)) {
        dialog->onSaveCompleted = Bind(this, onCompleted);
        // Shared by both kinds of save, so cancelling the ad keeps the player in the pause menu
        // even when the save was meant to lead to the main menu.
        dialog->onLoadingAdCanceled = Call(&DialogPause::OnLoadingAdCanceled);
    }
}

void DialogPause::OnSaveCompleted(const std::string& data)
{
    // The save dialog must go before a message opens, or this call would close the message
    // instead.
    SceneController::CurrentGameScene()->CloseCurrentDialog({});
    GameManager::CloseAllLoadingDialogs();
    // The result has three states: true, false, or no value for a text that is neither. The
    // explicit comparisons matter, since a plain `if (saved)` would also accept a parsed false.
    // With no value, no message appears.
    const auto saved = strings::ParseBool(data);
    if (saved == true)
        GameManager::CreateConfirmationDialog({}, LoadKey("_SAVE_COMPLETE"),
                                              LoadKey("_DIALOG_CONTENT_SIGNED_IN_SUCCESS"),
                                              Call(&DialogPause::CheckAndShowRateUsDialog));
    else if (saved == false)
        GameManager::CreateConfirmationDialog({}, LoadKey("_DIALOG_TITLE_SIGN_IN_ERROR"),
                                              LoadKey("_DIALOG_CONTENT_SAVE_SYNCING_ERROR"));
}

// After a failed save the player stays, since leaving would lose the game they asked to keep.
void DialogPause::OnSaveCompletedAndGoMainMenu(const std::string& data)
{
    if (strings::ParseBool(data) == true)
        SceneController::instance()->ChangeScene("MainMenu");
    else
        OnSaveCompleted(data);
}

void DialogPause::OnLoadingAdCanceled()
{
    GameManager::CloseAllLoadingDialogs();
    CheckAndShowRateUsDialog();
}

void DialogPause::CheckAndShowRateUsDialog()
{
    if (!GameManager::ShouldShowRateUsDialog(GameManager::RateUsPlacement::CloudSave))
        return;
    if (auto* dialog = GameManager::CreateRateUsDialog(GameManager::OpenAppStore_Review,
                                                       Call(&DialogPause::OpenFeedbackDialog), {}))
        dialog->forceCloseAllDialogsWhenClose = false;
}

void DialogPause::OpenFeedbackDialog()
{
    // As with the rewards, the offline dialog gets this method back as its action. The sound below
    // plays in both cases.
    if (NetworkManager::IsConnect())
        WebviewManager::instance()->Show(WebviewManager::LinkContact());
    else
        GameManager::CreateNoInternetDialog({}, Call(&DialogPause::OpenFeedbackDialog));
    GameManager::PlaySfx(SFX_ID::OPEN);
}

void DialogPause::OnSaveSyncSuccess(CloudSaves::ESaveSyncingError error)
{
    const bool timeout = error == CloudSaves::ESaveSyncingError::TIMEOUT;
    GameManager::CreateYesNoDialog(
        {}, LoadKey(timeout ? "_DIALOG_TITLE_SAVE_SYNCING_TIMEOUT" : "_DIALOG_TITLE_SAVE_SYNCING_ERROR"),
        LoadKey(timeout ? "_DIALOG_CONTENT_SAVE_SYNCING_TIMEOUT" : "_DIALOG_CONTENT_SAVE_SYNCING_ERROR"),
        LoadKey("_DIALOG_BUTTON_TRY_AGAIN"), LoadKey("_DIALOG_BUTTON_CONTINUE"),
        Call(&DialogPause::OnClickTryAgainSync), Call(&DialogPause::ShowDialogSave));
}

void DialogPause::ShowDialogSave()
{
    AccountManager::instance()->SetIsSaveSyncing(false);
    if (auto* dialog = GameManager::OpenDialog<DialogSaveLoad>(DialogSaveLoad::kSave))
        dialog->canBeClosedIndirectly = false;
}

} // namespace zarnok
