#pragma once

#include "emulator/CorvaneManager.h"
#include "frame/scenes/BaseGameDialog.h"
#include "multiplayer/CorvaneMultiEventHandle.h"

namespace zarnok {

class ControlLayoutManager;
class DialogPause;
class DialogRewind;
class DialogWaitingMult;
class InGameAdsFeature;

/// The controller of the "Game" scene. It decides when the game pauses and when the touch controls show; the emulation
/// itself is the runtime's.
class PlayGameScene final : public BaseGameScene {
public:
    using Action = BaseGameDialog::Action;

    /// Builds the whole scene: the picture with the runtime, and in front of it this controller's canvas.
    static void Create();
    void Build(ui::Builder ui) override;

    CorvaneManager* corvaneManager() const { return _corvaneManager; }
    ui::Button* _btnRewind() const;
    int GetOmbrelHighScore() const { return _corvaneManager->GetLocalOmbrelHighScore(); }
    static bool isCompletedTutorialPlayGameScene();

    void OnBackButtonPressed() override;
    void OnBecomeForeground() override;

    void OnPauseButtonClicked();
    /// Pauses without a menu.
    void InterruptGame();
    void ResumeOnPause();
    void ResumeGame();
    /// Gives the controls back while the rewind plays; the runtime resumes by itself when that ends.
    void ResumeGameOnRewind();
    void SetFPSIndicatorStatus(bool enabled);

    // The waiting dialog of a two-player game. A missing action means `OnQuitMultiplayer`, or `ClientReconnect`.
    void ShowWaitingDialog(Action func = {}, bool enabletimeout = false, int timeoutinsec = 0);
    void ShowWaitingDialogWithCode(const std::string& roomCode, Action func = {}, bool encode = true,
                                   bool enabletimeout = true, int timeoutinsec = 0);
    void ShowWaitingDialogWithRetry(Action funcQuit = {}, Action funcRetry = {});
    void ShowWrongRomNameDialog();
    void CloseWaitingDialog();
    /// Ends the pause menu and the waiting dialog, and resumes.
    void CloseAllDialog();
    using BaseGameScene::CloseAllDialog;

    void OnQuitMultiplayer(const std::string& data = {});
    void ClientReconnect(const std::string& data = {});
    /// Does nothing outside online play.
    void SendMultiplayerOnlineEventInternal(MenuEvent even);

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    Routine ReportFailure();
    void StartTutorial();
    void PauseForTutorial();
    void CompleteTutorial();
    static bool IsTutorialPending();
    static bool WasBackPressed();
    static void ShowTouchControls(bool shown);
    /// What every return to the game has in common.
    void ReturnControls();

    void LeavePauseMenu();
    bool OpenWaitingDialog(std::string data);
    Action OrQuit(Action action);

    Ref<CorvaneManager> _corvaneManager;
    Ref<InGameAdsFeature> _inGameAdsFeature;
    Ref<ControlLayoutManager> controlLayoutManager;
    Ref<DialogRewind> _dialogRewind;
    Ref<ui::Button> _btnPause;
    Ref<Object> _fpsDebugArea;
    Ref<DialogPause> dialogPause;
    RoutineHandle _waitAgain;
    Ref<DialogWaitingMult> dialogWaitingMult;
    /// In online play only.
    std::optional<CorvaneMultiEventHandle> corvaneMultiEventHandle;
    /// While positive, counts down to showing the touch controls once more, in case a closing dialog hid them.
    float timeResumeTouchManager = -1;
    bool _inBackground = false;
    bool _pauseAfterRewind = false;
};

} // namespace zarnok
