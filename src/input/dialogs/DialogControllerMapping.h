#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

class DialogButtonRecognition;

/// One action's row in the remap dialog.
struct ButtonMappingCell {
    std::string code;
    // Each is labelled with the name of its pad button.
    Ref<ui::Button> primaryKey;
    Ref<ui::Button> secondaryKey;
};

/// Lets the player give each console action a pad button. It edits `ActiveController::mappingData` in place, and
/// reloads it however it closes, so only what Confirm has saved lasts.
class DialogControllerMapping final : public BaseGameDialog {
public:
    explicit DialogControllerMapping(bool useSecondaryButtonMap = false) : _useSecondaryButtonMap(useSecondaryButtonMap)
    {
    }

    void Build(ui::Builder ui) override;
    void OnClose(const std::string& data) override;
    void OnBecomeForeground() override;
    void OnBecomeBackground() override;

    /// Waits for the pad button to put into this `ButtonMapping::Column` of the action.
    void OnBindButtonPressed(const std::string& code, int column);
    /// Ends that wait.
    void ApplyNewControllerButton(const std::string& buttonName);
    void OnConfirmButtonPressed();
    void OnResetButtonPressed();
    void OnCloseButtonPressed() { OnCloseClicked(""); }
    void OpenCustomiseControlGuide();

    void RefreshDisplayedButtonMapping() const;
    static bool ValidateBindingSetting();

private:
    struct Slot {
        std::string code;
        int column;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DisableMappingMode(); }

    void EnableMappingMode();
    void DisableMappingMode();
    void ResetMapping() const;
    static void RevertChanges();
    static void SetKeyMap(const ButtonMappingCell& cell);
    void ActiveButton(bool isactive) const { _buttons->interactable = isactive; }

    bool _useSecondaryButtonMap;
    std::vector<ButtonMappingCell> buttonMappingList;
    Ref<ui::CanvasGroup> _buttons;
    /// Set while a press is awaited.
    std::optional<Slot> _activeSlot;
    Ref<DialogButtonRecognition> dialogBtnRecognition;
    /// Gets the focus back after a capture, so that the player can go on down the list.
    Ref<Object> _focusBeforeCapture;
};

} // namespace zarnok
