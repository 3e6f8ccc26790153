/*
 * Declares the dialog that leads from the main menu into a game, with references to the buttons
 * whose state changes while it is open and a prompt that can hold back loading.
 */
#pragma once

#include "frame/scenes/BaseGameDialog.h"
#include "saves/dialogs/SaveSyncPrompt.h"

namespace zarnok {

/// What the main menu's start button opens: play alone, play together, or load a save.
class DialogStartGame final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

    void OnSinglePlayClicked();
    void OnMultiplayPlayClicked();
    void OnOnlinePlayClicked();
    void OnLoadButtonClicked(const std::string& data);
    void OnGameVersionButtonClicked(const std::string& data);

private:
    void OnEnable() override;
    void Update() override;

    void RefreshLoadButton();
    void ShowGameVersionFlag();
    // Static, so it can be handed to `_syncPrompt` as a plain function.
    static void _ShowDialogLoadSave();

    Ref<ui::Button> _btnMulti;
    Ref<ui::Button> _btnOnline;
    Ref<ui::Button> _btnLoad;
    Ref<ui::Button> _btnGameVersion;
    Ref<ui::Image> _imgGameVersion;

    // The state `RefreshLoadButton` last saw, which `Update` compares with the current one.
    bool _hasSyncToAwait = false;
    SaveSyncPrompt _syncPrompt{_ShowDialogLoadSave};
};

} // namespace zarnok
