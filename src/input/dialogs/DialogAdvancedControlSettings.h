#pragma once

#include "frame/scenes/BaseGameDialog.h"
#include "input/editor/AdvancedControlEditor.h"
#include "platform/ui/Dropdown.h"

namespace zarnok {

/// The touch layout editor with its tools: style, vibration, sides, opacity and reset.
/// Confirm stores the layout. The opacity has a panel and a Confirm of its own.
class DialogAdvancedControlSettings final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnBecomeForeground() override;
    void OnBecomeBackground() override;
    void OnClose(const std::string& data) override;
    void OnUpdateDialog() override;

    void OnConfirmButtonPressed();
    void OnResetButtonPressed();
    void OnCloseButtonPressed() { OnDoneClicked(""); }
    void OnSwitchSideButtonPressed();
    void OnControllerStyleSelected(int option);
    void OnHapticIntensitySelected(int option);
    void OnButtonLayoutSelected(int option) { SetButtonLayout(option == 1 ? 6 : 3); }
    void SetButtonLayout(int layoutType);

    void OpenOpacityEditorUI();
    void OpenControlLayoutEditorUI() { ShowPanel(*controlLayoutEditorUI); }
    void OnOpacityValueChanged(float opacity);
    void OnConfirmOpacityPressed();
    void OnResetOpacityPressed();

private:
    void Awake() override;

    void BuildLayoutPanel(ui::Builder panel);
    void BuildOpacityPanel(ui::Builder panel);

    void ShowAdvancedControlSettings() const { btnEditor->SetActive(true); }
    void HideAdvancedControlSettings() const { btnEditor->SetActive(false); }
    void ShowPanel(const Object& panel);
    void ResetAllButtonPositions();
    void ResetOpacity() const { opacitySlider->SetValue(1); }
    /// While a question covers this dialog, it takes no input and hides the controls.
    void SetInFront(bool inFront);

    Ref<ui::Image> bgImg;
    Ref<AdvancedControlEditor> btnEditor;
    Ref<ui::CanvasGroup> _tools;

    Ref<Object> controlLayoutEditorUI;
    Ref<ui::Dropdown> styleSelect;
    Ref<ui::Dropdown> hapticSelect;
    Ref<ui::Dropdown> layoutSelect;
    Ref<ui::Button> confirmButton;
    Ref<Object> _hint;
    Ref<Object> _overlapWarning;

    Ref<Object> opacityEditorUI;
    Ref<ui::Slider> opacitySlider;
    Ref<ui::Text> _txtOpacity;
};

} // namespace zarnok
