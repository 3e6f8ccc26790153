#pragma once

#include "frame/scenes/BaseGameDialog.h"
#include "saves/cloud/CloudSaves.h"

namespace zarnok {

/// The pause menu. In a two-player game it offers only Resume and the way out.
class DialogPause final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    /// Also reports the score to the leaderboard.
    void OnOpen(const std::string& data) override;
    /// Until its hints are done the menu closes without its event, action, sound or fade.
    void OnClose(const std::string& data) override;

    static bool isCompletedTutorialDialogPause();

    void OnResumeClicked();
    void OnSaveClicked();
    void OnSettingsClicked();
    void OnRewardButtonClicked();
    void OnMainClicked();
    /// Closes the menu without resuming.
    void CloseDialog() { OnCloseClicked("false"); }

    // A retry of the cloud synchronisation. Nothing calls it, since the save dialog has its own.
    void OnSaveSyncSuccess() { SaveAndCloseWhenCompleted(); }
    void OnSaveSyncSuccess(CloudSaves::ESaveSyncingError error);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// For dialog buttons whose data does not matter.
    Action Call(void (DialogPause::*method)());
    void ShrinkForSmallDisplay();

    void OnTutorialOptionComplete();
    void OnTutorialRewardsComplete();
    void EndTutorial();

    void SaveAndCloseWhenCompleted();
    void SaveAndGoMainMenuWhenCompleted();
    void OpenSaveDialog(void (DialogPause::*onCompleted)(const std::string&));
    void OnClickTryAgainSync() { SaveAndCloseWhenCompleted(); }
    void ShowDialogSave();
    void OnSaveCompleted(const std::string& data);
    void OnSaveCompletedAndGoMainMenu(const std::string& data);
    void OnLoadingAdCanceled();
    void CheckAndShowRateUsDialog();
    void OpenFeedbackDialog();
    void OnClickSave();
    void OnClickCancel();

    Ref<ui::GridLayoutGroup> _btnLayoutGroup;
    Ref<ui::Button> _btnSaveGame;
    Ref<ui::Button> _btnSettings;
    Ref<ui::Button> _btnReward;
    Ref<ui::Text> _txtTimeOut;

    // How long the relay keeps the room of an online game.
    double _waitingEnd = 0;
    int _shownSeconds = 0;
};

} // namespace zarnok
