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
    void OpenControlLayoutEditorUI() { ShowPanel(*_controlLayoutEditorUI); }
    void OnOpacityValueChanged(float opacity);
    void OnConfirmOpacityPressed();
    void OnResetOpacityPressed();

private:
    void Awake() override;

    void BuildLayoutPanel(ui::Builder panel);
    void BuildOpacityPanel(ui::Builder panel);

    void ShowAdvancedControlSettings() const { _btnEditor->SetActive(true); }
    void HideAdvancedControlSettings() const { _btnEditor->SetActive(false); }
    void ShowPanel(const Object& panel);
    void ResetAllButtonPositions();
    void ResetOpacity() const { _opacitySlider->SetValue(1); }
    /// While a question covers this dialog, it takes no input and hides the controls.
    void SetInFront(bool inFront);

    Ref<ui::Image> _bgImg;
    Ref<AdvancedControlEditor> _btnEditor;
    Ref<ui::CanvasGroup> _tools;

    Ref<Object> _controlLayoutEditorUI;
    Ref<ui::Dropdown> _styleSelect;
    Ref<ui::Dropdown> _hapticSelect;
    Ref<ui::Dropdown> _layoutSelect;
    Ref<ui::Button> _confirmButton;
    Ref<Object> _hint;
    Ref<Object> _overlapWarning;

    Ref<Object> _opacityEditorUI;
    Ref<ui::Slider> _opacitySlider;
    Ref<ui::Text> _txtOpacity;
};

} // namespace zarnok
