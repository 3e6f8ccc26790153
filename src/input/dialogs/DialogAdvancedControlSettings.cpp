/*
 * Runs the touch layout editor: it fills the choice lists, passes the player's edits to
 * `btnEditor` and stores them on request. Style, sides and vibration act at once as a preview, and
 * the Confirm button writes them. The layout panel and the opacity panel take turns, each with its
 * own Confirm. Gaining or losing the foreground goes through `SetInFront`, which keeps the tools,
 * the draggable controls and the scene's dim layer in step.
 */
#include "input/dialogs/DialogAdvancedControlSettings.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "input/dialogs/ControlsHelp.h"
#include "input/navigation/ControlNavigationHandler.h"
#include "input/touch/HapticTouch.h"

namespace zarnok {
namespace {

// Seconds between `Awake` and the moment the editor with its controls appears.
constexpr float kEditorDelay = 0.4f;

bool IsOverTheGame()
{
    return GameManager::playGameScene;
}

float BackgroundAlpha()
{
    // Opaque over the main menu. Elsewhere 0.8 lets a fifth of what lies behind show through.
    return GameManager::mainMenuScene ? 1 : 0.8f;
}

} // namespace

void DialogAdvancedControlSettings::Awake()
{
    bgImg->color.a = BackgroundAlpha();
    // This game has three buttons, so the choice of six is never offered.
    layoutSelect->SetOptions({LoadKey("_ADVANCED_CONTROL_3_BUTTONS"), LoadKey("_ADVANCED_CONTROL_6_BUTTONS")});
    layoutSelect->SetActive(false);
    // The editor gets its layout before it is hidden, so the right one is there when the delay
    // ends.
    btnEditor->ShowLayout(3);
    HideAdvancedControlSettings();
    CallAfter(kEditorDelay, [this] { ShowAdvancedControlSettings(); });

    using enum HapticTouch::Mode;
    // The handler casts the chosen index straight to `TouchLayout::Style`, so the options must
    // stand in the order of that enum.
    styleSelect->SetOptions({LoadKey("_ADVANCED_CONTROL_MODERN"), LoadKey("_ADVANCED_CONTROL_ARCADE")});
    styleSelect->SetValue(TouchLayout::Load().style);
    hapticSelect->captionPrefix = LoadKey("_HAPTIC_LABEL") + ": ";
    // The index is also the stored `HapticTouch::Mode`, both in the handler and in Confirm.
    // Reordering these entries would save a different strength from the one shown.
    hapticSelect->SetOptions({HapticTouch::ModeName(OFF), HapticTouch::ModeName(WEAK), HapticTouch::ModeName(STRONG)});
    hapticSelect->SetValue(HapticTouch::SavedMode());
}

void DialogAdvancedControlSettings::OnBecomeForeground()
{
    BaseGameDialog::OnBecomeForeground();
    SetInFront(true);
}

void DialogAdvancedControlSettings::OnBecomeBackground()
{
    BaseGameDialog::OnBecomeBackground();
    SetInFront(false);
}

void DialogAdvancedControlSettings::OnClose(const std::string& data)
{
    // Also turns the dim layer back on. Without this it would stay off after the editor closes
    // over a game.
    SetInFront(false);
    BaseGameDialog::OnClose(data);
}

// The dim layer is off in one case only: this dialog is in front and a game is behind it. Over the
// main menu, or under a question, it is on. A parent without an "Overlay" child is left as it is.
void DialogAdvancedControlSettings::SetInFront(bool inFront)
{
    _tools->interactable = inFront;
    btnEditor->SetAllButtonsVisibility(inFront);
    btnEditor->SetDraggableStatus(inFront);
    // The controls are arranged against the game, which the scene's dim layer would hide.
    if (const Object* dim = object().Parent()->FindChild("Overlay"))
        dim->Get<ui::Image>()->SetEnabled(!inFront || !IsOverTheGame());
}

void DialogAdvancedControlSettings::OnUpdateDialog()
{
    // Asked on each update instead of on each drag, so every way of moving or scaling a control is
    // covered. The hint and the warning are never active together.
    const bool overlap = btnEditor->hasButtonOverlap();
    confirmButton->interactable = !overlap;
    _hint->SetActive(!overlap);
    _overlapWarning->SetActive(overlap);
}

void DialogAdvancedControlSettings::ShowPanel(const Object& panel)
{
    // Any panel but the opacity one counts as the layout panel, so exactly one of the two is
    // active afterwards.
    const bool opacity = &panel == opacityEditorUI;
    controlLayoutEditorUI->SetActive(!opacity);
    opacityEditorUI->SetActive(opacity);
    // Over the game the background clears completely while the opacity is set, so the controls are
    // judged against the real picture. Going back to the layout panel restores the usual shade.
    bgImg->color.a = opacity && IsOverTheGame() ? 0 : BackgroundAlpha();
    ControlNavigationHandler::Instance()->SetNewStateName(object());
}

void DialogAdvancedControlSettings::SetButtonLayout(int layoutType)
{
    btnEditor->ShowLayout(layoutType);
    GameManager::PlaySfx(SFX_ID::SELECT);
}

void DialogAdvancedControlSettings::OnControllerStyleSelected(int option)
{
    btnEditor->SetControllerStyle(static_cast<TouchLayout::Style>(option));
}

void DialogAdvancedControlSettings::OnHapticIntensitySelected(int option)
{
    // Sets the strength for now only. Saving waits for Confirm, which reads the list again.
    HapticTouch::SetTemporaryVibrationMode(static_cast<HapticTouch::Mode>(option));
}

void DialogAdvancedControlSettings::OnSwitchSideButtonPressed()
{
    btnEditor->SwitchSide();
    GameManager::PlaySfx(SFX_ID::SELECT);
}

void DialogAdvancedControlSettings::OnResetButtonPressed()
{
    controls_help::AskToReset(Guard([this](const std::string&) { ResetAllButtonPositions(); }));
}

// Resets positions, scales and vibration. The style and the opacity keep their values, the opacity
// having a reset in its own panel.
void DialogAdvancedControlSettings::ResetAllButtonPositions()
{
    btnEditor->ResetButtonPosition();
    btnEditor->ResetButtonScale();
    // The list too, or Confirm would store the old choice again.
    hapticSelect->SetValue(HapticTouch::OFF);
    HapticTouch::SaveVibrationSetting(HapticTouch::OFF);
}

// The layout is written first, and if that fails the vibration is not tried. If only the vibration
// fails, the layout is already stored, and confirming again writes both once more.
void DialogAdvancedControlSettings::OnConfirmButtonPressed()
{
    // Like the gamepad's mapping, edits that cannot be stored stay on screen to be confirmed again.
    if (!btnEditor->ApplySettings() ||
        !HapticTouch::SaveVibrationSetting(static_cast<HapticTouch::Mode>(hapticSelect->Value()))) {
        GameManager::CreateNotStoredDialog("_CONTROL_REMAP_ERROR_WRITE");
        return;
    }
    OnDoneClicked("");
}

void DialogAdvancedControlSettings::OpenOpacityEditorUI()
{
    ShowPanel(*opacityEditorUI);
    // Set silently and then passed to the handler by hand, so the preview and the percentage are
    // refreshed even when the stored value equals the slider's current one.
    opacitySlider->SetValueWithoutNotify(TouchLayout::Load().opacity);
    OnOpacityValueChanged(opacitySlider->Value());
    opacitySlider->Select();
    GameManager::PlaySfx(SFX_ID::OPEN);
}

void DialogAdvancedControlSettings::OnOpacityValueChanged(float opacity)
{
    btnEditor->UpdateOpacity(opacity);
    // The slider holds a fraction: 0.7 shows as "70%", with no decimals.
    _txtOpacity->SetText(fmt::format("{:.0f}%", opacity * 100));
}

void DialogAdvancedControlSettings::OnConfirmOpacityPressed()
{
    // Stores the opacity alone. On failure the panel stays open with the chosen value, and only
    // success leads back to the layout panel.
    if (!TouchLayout::SaveOpacity(opacitySlider->Value())) {
        GameManager::CreateNotStoredDialog("_CONTROL_REMAP_ERROR_WRITE");
        return;
    }
    OpenControlLayoutEditorUI();
    GameManager::PlaySfx(SFX_ID::SELECT);
}

void DialogAdvancedControlSettings::OnResetOpacityPressed()
{
    // A yes moves the slider back to 1, and the value is written by this panel's Confirm.
    controls_help::AskToReset(Guard([this](const std::string&) { ResetOpacity(); }));
}

} // namespace zarnok
