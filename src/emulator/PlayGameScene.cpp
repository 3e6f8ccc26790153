/*
 * Runs the game scene around `CorvaneManager`: it decides when the game pauses and resumes, and
 * who gets the input meanwhile. `Start` either sets up play or, when the manager reports a
 * failure, only explains it. The game is paused by the pause menu, by an interruption such as the
 * rewind question, or by the hints, and each has its own way back. Two fields carry work over to
 * later frames in `Update`: `timeResumeTouchManager`, a countdown that brings the touch controls
 * back, and `_pauseAfterRewind`, a pause that waits for a rewind to end.
 */
#include "emulator/PlayGameScene.h"

#include "emulator/DialogPause.h"
#include "emulator/DialogRewind.h"
#include "emulator/rewards/InGameAdsFeature.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "input/GameInputController.h"
#include "input/navigation/EventSystemV2.h"
#include "input/touch/ControlLayoutManager.h"
#include "input/touch/TouchControlManager.h"
#include "menus/tutorial/TutorialFlow.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/Application.h"
#include "platform/graphics/Screen.h"
#include "platform/storage/Prefs.h"
#include "saves/GameSave.h"
#include "services/ads/AdsManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

constexpr std::string_view kTutorialKey = "IsCompletedTutorialPlayGameScene";
constexpr std::string_view kShowFpsKey = "key_show_fps";
constexpr float kTouchReturnSeconds = 0.1f;

bool IsSinglePlay()
{
    return !CorvaneManager::IsInMultiplayerMode();
}

GameInputController& Input()
{
    return *GameInputController::instance();
}

void RearmBanner()
{
    // A banner that is already set up is destroyed first, so that `SetUp` starts afresh.
    auto& banner = *AdsManager::instance()->bannerController();
    if (banner.isSetUpped())
        banner.Destroy();
    banner.SetUp(true, 0);
}

} // namespace

bool PlayGameScene::isCompletedTutorialPlayGameScene()
{
    return prefs::GetInt(kTutorialKey) == 1;
}

// A true result also means that `TutorialFlow::instance()` is not null, which the callers rely on.
bool PlayGameScene::IsTutorialPending()
{
    return IsSinglePlay() && !isCompletedTutorialPlayGameScene() && TutorialFlow::instance();
}

ui::Button* PlayGameScene::_btnRewind() const
{
    return _dialogRewind->rewindButton;
}

void PlayGameScene::OnEnable()
{
    // The pause menu and the rewind button reach this scene through `GameManager::playGameScene`.
    GameManager::playGameScene = this;
    Input().SetEnabled(true);
    Input().mPlayGameScene = this;
    controlLayoutManager = object().GetInChildren<ControlLayoutManager>();
    object().GetInChildren<TouchControlManager>()->SetEnabled(true);
}

void PlayGameScene::Start()
{
    if (GameManager::modePlay == GameManager::PlayingMode::Multiplayer_Online)
        corvaneMultiEventHandle.emplace(*MultiplayerManager::Instance());
    SetFPSIndicatorStatus(false);
    // Returns before the rest of the setup, so a failed start gets no banner, no hints and no
    // touch controls.
    if (_corvaneManager->Failure() != CorvaneManager::StartFailure::None) {
        StartRoutine(ReportFailure());
        return;
    }

    if (IsSinglePlay()) {
        _dialogRewind->Setup(_corvaneManager);
        _inGameAdsFeature->Init(*_corvaneManager);
        _inGameAdsFeature->StartEventSetEasyLevelOnLaunchGame();
    } else {
        _dialogRewind->SetActive(false);
    }
    screen::SetNeverSleep(true);
    ShowTouchControls(true);
    Input().isEnableUpdate = true;
    controlLayoutManager->ApplyControllerLayout();
    RearmBanner();
    if (IsTutorialPending())
        StartTutorial();
}

Routine PlayGameScene::ReportFailure()
{
    _btnPause->SetActive(false);
    _dialogRewind->SetActive(false);
    ShowTouchControls(false);
    // The message waits until the scene has loaded.
    co_await Until([this] { return IsLoaded(); });

    using enum CorvaneManager::StartFailure;
    const auto failure = _corvaneManager->Failure();
    // `None` cannot get here, since `Start` has tested for it, so the last branch stands for
    // `Save`.
    const char* reason = failure == Library      ? "_PLAY_FAILED_LIBRARY"
                         : failure == Rom        ? "_PLAY_FAILED_ROM"
                         : failure == RomRefused ? "_PLAY_FAILED_ROM_REFUSED"
                                                 : "_PLAY_FAILED_SAVE";
    // In single play there is nobody to take leave of, and this just goes to the main menu.
    GameManager::CreateConfirmationDialog({}, LoadKey("_PLAY_FAILED_TITLE"), LoadKey(reason),
                                          Bind(this, &PlayGameScene::OnQuitMultiplayer));
}

void PlayGameScene::StartTutorial()
{
    const auto pause = Bind(this, &PlayGameScene::PauseForTutorial);
    // Made before the first hint starts, because that one takes it as its completion: pause
    // button, then rewind button, then `CompleteTutorial`.
    const auto showRewind = Guard([this, pause] {
        TutorialFlow::instance()->PlayAction(_dialogRewind->object(), LoadKey("_TUTORIAL_STATE_REWINDBUTTON"), pause,
                                             Bind(this, &PlayGameScene::CompleteTutorial));
    });
    TutorialFlow::instance()->PlayAction(_btnPause->object(), LoadKey("_TUTORIAL_STATE_PAUSEBUTTON"), pause,
                                         showRewind);
}

void PlayGameScene::PauseForTutorial()
{
    ShowTouchControls(false);
    _corvaneManager->PauseGame();
}

// Undoes `PauseForTutorial`. It runs after the last hint, or early when the pause button is
// pressed during the hints.
void PlayGameScene::CompleteTutorial()
{
    ShowTouchControls(true);
    Input().isEnableUpdate = true;
    _corvaneManager->ResumeGame();
    prefs::SetBool(kTutorialKey, true);
}

bool PlayGameScene::WasBackPressed()
{
    // During play the gamepad's cancel button belongs to the game.
    return EventSystemV2::WasEscapePressed() ||
           (EventSystemV2::Actions().Cancel.WasPerformedThisFrame() && !Input().isKeyBindingEnabled &&
            !Input().isLockCheckUIControl && !TouchControlManager::CanShowControl());
}

void PlayGameScene::Update()
{
    BaseGameScene::Update();
    if (WasBackPressed())
        OnBackButtonPressed();
    // Tries again in each frame. The call keeps the flag set while the rewind plays, and in the
    // first frame after that it clears the flag and opens the menu.
    if (_pauseAfterRewind)
        OnPauseButtonClicked();

    // The countdown stands still during the hints, or the touch controls would come back over
    // them. With frames of 0.04 s, 0.1 falls to 0.06, 0.02 and -0.02, so the third frame shows the
    // controls, and only that one. If a dialog is in front at that moment they stay hidden, and
    // `OnBecomeForeground` can start the countdown again.
    if (timeResumeTouchManager > 0 && !IsTutorialPending()) {
        timeResumeTouchManager -= Clock::DeltaTime();
        if (timeResumeTouchManager <= 0 && IsForeground())
            ShowTouchControls(true);
    }
}

// Unlike a menu, the scene gives no button the gamepad's focus.
void PlayGameScene::OnBecomeForeground()
{
    _isForeground = true;
    // A message that came up over the running game, such as the end of a sign-in, has taken the touch controls away.
    if (_corvaneManager->State == CorvaneManager::ConsoleState::Playing && !TouchControlManager::CanShowControl())
        timeResumeTouchManager = kTouchReturnSeconds;
}

void PlayGameScene::OnBackButtonPressed()
{
    if (lockAllButtons)
        return;
    // The order decides what Back means: a forced update leaves only quitting, play in the
    // foreground opens the pause menu, and Back in the pause menu equals Resume. Other dialogs are
    // just closed. Closing the pause menu that way would leave the game paused.
    if (dialogForceUpdateNewVersion)
        application::Quit();
    else if (IsForeground())
        OnPauseButtonClicked();
    else if (dialogPause && dialogPause == GetCurrentDialog() && !WebviewManager::instance()->isShow())
        dialogPause->OnResumeClicked();
    else
        CloseCurrentDialog(BaseGameDialog::BUTTON_ACTION_CLOSE);
}

void PlayGameScene::OnPauseButtonClicked()
{
    // The end of a rewind resumes the game whatever is open, so the menu waits for it.
    _pauseAfterRewind = _corvaneManager->isPlayingRewindVideo;
    // Only a request made during a rewind is remembered. One that comes without a game or while
    // the scene is loading is dropped.
    if (!_corvaneManager->HasGame() || _pauseAfterRewind || !IsLoaded())
        return;
    ShowTouchControls(false);
    Input().isEnableUpdate = false;
    // During the hints a press ends them and resumes the game instead of opening the menu;
    // `CompleteTutorial` turns the input just switched off back on.
    if (IsTutorialPending())
        return TutorialFlow::instance()->EndAction([this] { CompleteTutorial(); });
    // The game may already be paused, for example by the rewind question, and must not get a pause
    // menu on top.
    if (_corvaneManager->IsPauseGame())
        return;

    timeResumeTouchManager = -1;
    dialogPause = GameManager::OpenDialog<DialogPause>();
    if (!dialogPause)
        return;
    // Paused only once the menu exists, since the menu is what resumes the game.
    _corvaneManager->PauseGame();
    SetMusicVolume(0);
    dialogPause->canBeClosedIndirectly = false;
    _dialogRewind->SetCooldownCircleVisibility(false);
    SendMultiplayerOnlineEventInternal(MenuEvent::ON_ENTER_PAUSE_MENU);
}

// Pauses without a menu, for a caller that asks its own question. That caller must later use
// `ResumeGame` or `ResumeGameOnRewind`.
void PlayGameScene::InterruptGame()
{
    if (_corvaneManager->IsPauseGame())
        return;
    _corvaneManager->PauseGame();
    timeResumeTouchManager = -1;
}

void PlayGameScene::ResumeOnPause()
{
    SendMultiplayerOnlineEventInternal(MenuEvent::ON_EXIT_PAUSE_MENU);
    AdsManager::instance()->rewardedVideoController()->preventInterstitialAdShow = false;
    ResumeGame();
}

void PlayGameScene::ResumeGame()
{
    ShowTouchControls(!GetCurrentDialog()); // a message that was open before the pause still needs the gamepad
    _corvaneManager->ResumeGame();
    SetMusicVolume(1);
    ReturnControls();
}

void PlayGameScene::ResumeGameOnRewind()
{
    // Neither the manager nor the music is touched, because the manager resumes the game itself
    // when the rewind ends.
    ReturnControls();
}

void PlayGameScene::ReturnControls()
{
    // The touch controls return a moment later, through the countdown in `Update`.
    timeResumeTouchManager = kTouchReturnSeconds;
    Input().isEnableUpdate = true;
    controlLayoutManager->ApplyControllerLayout();
    _dialogRewind->SetCooldownCircleVisibility(true);
}

void PlayGameScene::ShowTouchControls(bool shown)
{
    TouchControlManager::SetCanShowControl(shown);
    // With a gamepad the controls may be shown but are not enabled. `CanShowControl` therefore
    // still tells whether the game has the input, which `WasBackPressed` and `OnBecomeForeground`
    // depend on.
    TouchControlManager::SetControlEnabled(shown && GameInputController::IsTouchMode());
}

void PlayGameScene::SetFPSIndicatorStatus(bool enabled)
{
    _fpsDebugArea->SetActive(enabled);
    prefs::SetBool(kShowFpsKey, enabled);
}

void PlayGameScene::OnApplicationPause(bool paused)
{
    const TutorialFlow* tutorial = TutorialFlow::instance();
    // The hints are left out because a pause request would end them and resume the game just as
    // the app goes away.
    if (paused && IsSinglePlay() && !(tutorial && tutorial->InTutorial()))
        OnPauseButtonClicked();

    // Without a connection the other player cannot be told. A game that was sent away always comes back, though.
    const bool cutOff = !IsSinglePlay() && !NetworkManager::IsConnect();
    // Offline in multiplayer, going away is ignored, and so is a return with no handled departure
    // before it. A return after a handled one passes, so the manager gets its foreground call for
    // each background call.
    if (cutOff && (paused || !_inBackground))
        return;
    _inBackground = paused;
    SendMultiplayerOnlineEventInternal(paused ? MenuEvent::ON_ENTER_BACKGROUND : MenuEvent::ON_ENTER_FOREGROUND);
    if (paused)
        _corvaneManager->OnEnterBackGround();
    else
        _corvaneManager->OnEnterForeGround();
}

void PlayGameScene::OnDisable()
{
    // The flag holds for one stay in the scene; while it is set, `DialogPause::OnOpen` reports no
    // score.
    GameSave::Instance().CheatEnabled = false;
}

void PlayGameScene::OnDestroy()
{
    ShowTouchControls(false);
    if (dialogPause)
        SetMusicVolume(1); // or the menus would stay silent after leaving from the pause menu
    // Has no effect outside online play, where `Start` leaves it empty.
    corvaneMultiEventHandle.reset();
    if (auto* ads = AdsManager::instance()) // it may have gone first when the app quits
        ads->bannerController()->Destroy();
}

} // namespace zarnok
