#pragma once

#include "frame/scenes/BaseGameScene.h"

namespace zarnok {

/// What the main menu and the game-choice scene share: the forced update, the exit question, and controls that are
/// dead while a dialog is in front.
class MenuScene : public BaseGameScene {
public:
    void OnBecomeForeground() override;
    void OnBecomeBackground() override;

protected:
    /// For layouts: the parent of all the scene's own controls.
    ui::Builder BuildControls(ui::Builder ui);

    /// Starts the forced-update dialog if an update is pending and the dialog is not up yet. True if it did.
    bool CheckForcedUpdate();
    /// Lets the game's input run, and lets a signed-in player be offered the upload of an offline save.
    static void FinishStart();

    /// Locks the buttons for a moment. False when they are locked already.
    bool TryLockButtons();
    void UnlockButtonsSoon();
    static void AskToExit();

private:
    static void onClickExit(const std::string& data);

    Ref<ui::CanvasGroup> _controls;
};

} // namespace zarnok
