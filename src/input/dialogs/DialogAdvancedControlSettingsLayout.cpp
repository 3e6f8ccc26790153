/*
 * Builds the widgets of the touch layout editor and connects them to the dialog's handlers. A
 * background and the editor come first, then a framed bar of tools with two panels, of which the
 * layout panel starts visible. The references stored here are used by `Awake` and the handlers, so
 * they must all be set before those run.
 */
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/DialogAnimator.h"
#include "frame/theme/Theme.h"
#include "input/dialogs/DialogAdvancedControlSettings.h"

namespace zarnok {
namespace {

using namespace theme;
using Dialog = DialogAdvancedControlSettings;

constexpr float kToolsWidth = 1248;
constexpr float kToolWidth = 230;

// Gives the tool buttons one fixed size, which leaves the remaining width of a row to the parts
// that grow.
ui::Button& ToolButton(ui::Builder row, std::string name, std::string_view key, ButtonStyle style = ButtonStyle::Plain)
{
    auto& button = Button(row, std::move(name), key, style);
    ui::Builder(button).Size(kToolWidth, kRowHeight);
    return button;
}

} // namespace

void DialogAdvancedControlSettings::Build(ui::Builder ui)
{
    object().Get<DialogAnimator>()->zooms = false;
    // Black without a picture. Its alpha is set later by `Awake` and `ShowPanel`. As a raycast
    // target it takes the presses that miss the tools and the controls.
    bgImg = &ui.Child("Background").Stretch().Add<ui::Image>(Sprite(), Color{0, 0, 0});
    bgImg->raycastTarget = true;
    btnEditor = &AdvancedControlEditor::Create(ui);

    // The tools stand in the part of the screen that the controls cannot reach.
    const auto tools = Framed(ui.Child("Tools").Pin(ui::kTop, {0, -kGap}).Width(kToolsWidth).FitHeight());
    // The group covers both panels and the close button, so `SetInFront` can switch all the tools
    // off with one flag.
    _tools = &tools.Row(kGap, Insets::All(kMargin)).Aligned(ui::Align::Start, ui::Align::Start).Add<ui::CanvasGroup>();
    BuildLayoutPanel(tools.Child("LayoutPanel").Grow().Column(kGap));
    BuildOpacityPanel(tools.Child("OpacityPanel").Grow().Column(kGap).Hidden());
    // A child of the bar and not of a panel, so it stays in place whichever panel shows.
    IconButton(tools, "Close", Shape("close"), ButtonStyle::Plain, kRowHeight)
        .OnClick(this, &Dialog::OnCloseButtonPressed);
}

void DialogAdvancedControlSettings::BuildLayoutPanel(ui::Builder panel)
{
    controlLayoutEditorUI = panel;

    const auto choices = panel.Child("Choices").Row(kGap);
    // Makes one list, gives it a share of the free width and reports its new index to the handler.
    // Shares of 3, 4 and 3 make the vibration list a third wider than the style list, as its
    // caption carries a prefix.
    const auto choice = [&](std::string name, float share, void (Dialog::*handler)(int)) {
        auto& dropdown = Dropdown(choices, std::move(name));
        ui::Builder(dropdown).Grow(share);
        dropdown.onValueChanged.Add(this, handler);
        return &dropdown;
    };
    styleSelect = choice("Style", 3, &Dialog::OnControllerStyleSelected);
    hapticSelect = choice("Vibration", 4, &Dialog::OnHapticIntensitySelected);
    // Created even though `Awake` hides it, because `Awake` fills it through this reference.
    layoutSelect = choice("ButtonCount", 3, &Dialog::OnButtonLayoutSelected);
    ToolButton(choices, "BtnSwitchSide", "_ADVANCED_CONTROL_SWITCH_SIDE")
        .OnClick(this, &Dialog::OnSwitchSideButtonPressed);
    ToolButton(choices, "BtnOpacity", "_ADVANCED_CONTROL_OPACITY").OnClick(this, &Dialog::OpenOpacityEditorUI);

    const auto actions = panel.Child("Actions").Row(kGap);
    auto& hint = Label(actions, "Hint", TextStyle::Caption);
    hint.SetText(LoadKey("_CONTROLS_GUIDE_DRAG") + '\n' + LoadKey("_CONTROLS_GUIDE_TAP"));
    // The hint and the warning have the same growth and height. As one is hidden whenever the
    // other shows, they take the same place and the buttons beside them do not move.
    _hint = ui::Builder(hint).Grow().Height(kRowHeight);
    auto& warning = Label(actions, "OverlapWarning", TextStyle::Body, "_ADVANCED_CONTROL_OVERLAP");
    warning.color = kRed;
    _overlapWarning = ui::Builder(warning).Grow().Height(kRowHeight).Hidden();
    ToolButton(actions, "BtnReset", "_CONTROLS_BUTTON_RESET").OnClick(this, &Dialog::OnResetButtonPressed);
    // Kept in a field, unlike the reset button, because the update disables it while controls
    // overlap.
    confirmButton = &ToolButton(actions, "BtnConfirm", "_CONTROLS_BUTTON_CONFIRM", ButtonStyle::Primary)
                         .OnClick(this, &Dialog::OnConfirmButtonPressed);
}

void DialogAdvancedControlSettings::BuildOpacityPanel(ui::Builder panel)
{
    // `ShowPanel` compares addresses with this object to tell which panel was asked for.
    opacityEditorUI = panel;

    const auto line = panel.Child("Value").Row(kMargin);
    Label(line, "Title", TextStyle::Heading, "_ADVANCED_CONTROL_OPACITY");
    opacitySlider = &Slider(line, "OpacitySlider");
    ui::Builder(*opacitySlider).Grow();
    opacitySlider->onValueChanged.Add(this, &Dialog::OnOpacityValueChanged);
    _txtOpacity = &Label(line, "Percent", TextStyle::Heading);
    // A fixed width, so the slider keeps its length while the text changes between, say, "5%" and
    // "100%".
    ui::Builder(*_txtOpacity).Width(90);

    const auto actions = panel.Child("Actions").Row(kGap).Aligned(ui::Align::End);
    ToolButton(actions, "BtnResetOpacity", "_CONTROLS_BUTTON_RESET").OnClick(this, &Dialog::OnResetOpacityPressed);
    ToolButton(actions, "BtnConfirmOpacity", "_CONTROLS_BUTTON_CONFIRM", ButtonStyle::Primary)
        .OnClick(this, &Dialog::OnConfirmOpacityPressed);
}

} // namespace zarnok
