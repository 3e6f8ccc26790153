#pragma once

#include "frame/scenes/BaseGameDialog.h"
#include "saves/dialogs/SaveSyncPrompt.h"
#include "saves/flows/DataGameFlow.h"

#include <array>

namespace zarnok {

class ButtonSaveSlot;

/// The three slots of the current game. The open data says what a tap on one does.
class DialogSaveLoad final : public BaseGameDialog {
public:
    static constexpr char kSave[] = "save";
    static constexpr char kLoad[] = "load";
    static constexpr char kUploadLocalSave[] = "uploadLocalSave";

    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;

    void OnSlotButtonPressed(int slotIndex);
    void OnButtonCloseClicked() { OnCloseClicked("true"); }
    void OnClickCloudMode();
    void OnMultiLanguageInfoButtonPressed();

    /// Hears "True" or "False" when a save has ended. The dialog stays open.
    Action onSaveCompleted;
    /// Never called, as no advertisement precedes a save.
    Action onLoadingAdCanceled;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void _RefreshSlots();
    void _RefreshTime();
    void RefreshCloudMode();
    void _OnSaveCompleted(bool succeeded);
    void _OnUploadCompleted(bool succeeded);

    Ref<ui::Text> mTitle;
    Ref<Object> mCloudModeOn;
    Ref<Object> multiLanguageROMInfo;
    std::array<Ref<ButtonSaveSlot>, GameSave::kSlotsPerGame> mListButton;

    bool _isSaveMode = false;
    std::unique_ptr<DataGameFlow> _dataGameFlow;
    SaveSyncPrompt _syncPrompt{[this] { _RefreshSlots(); }};
};

} // namespace zarnok
