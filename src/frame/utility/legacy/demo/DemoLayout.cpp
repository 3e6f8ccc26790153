#include "frame/localization/MyLocalization.h"
#include "frame/theme/DialogAnimator.h"
#include "frame/theme/DialogPanel.h"
#include "frame/utility/legacy/ObjectTemplates.h"
#include "frame/utility/legacy/demo/Demo.h"
#include "frame/widgets/MyVexoButton.h"

namespace zarnok {
namespace {

using theme::DialogPanel;
using theme::kGap;
using Names = std::initializer_list<const char*>;

constexpr Color kDim = theme::kNight.WithAlpha(0.8f);

/// The demo is for developers, so a button simply shows its name.
void AddButtons(ui::Builder line, Names names)
{
    for (const char* name : names) {
        auto& button = theme::Button<MyVexoButton>(line, name);
        button.SetText(name);
        ui::Builder(button).Grow();
    }
}

void RegisterPanel(const std::string& name, void (*fill)(DialogPanel&))
{
    templates::Register("Templates/Vexo/Panels/" + name, [name, fill](ui::Builder ui) {
        DialogPanel panel(ui.Stretch({.bottom = theme::kButtonHeight + kGap}));
        ui::Text& title = panel.Header();
        title.SetText(name);
        title.SetCapitals(false);
        fill(panel);
    });
}

void RegisterPopup(const std::string& name, void (*fill)(DialogPanel&))
{
    templates::Register("Templates/Vexo/Popups/" + name, [fill](ui::Builder ui) {
        const auto dim = ui.Stretch().Child("Dim").Stretch();
        dim.Add<ui::Image>(Sprite(), kDim);
        dim.Add<ui::Button>().navigation.mode = ui::Navigation::Mode::None;
        DialogPanel panel(ui);
        panel.Paragraph();
        fill(panel);
    });
}

void BuildHud(ui::Builder ui)
{
    AddButtons(ui.Stretch().Column(0, Insets::All(kGap)).Aligned(ui::Align::End).Child("Bar").Row(kGap),
               {"Back", "Popup", "WaitingPopup", "ToastNotification", "Menu"});
}

void BuildWaitingPopup(ui::Builder ui)
{
    ui.Stretch().Child("Dim").Stretch().Add<ui::Image>(Sprite(), kDim);
    const auto types = ui.Child("Types").Stretch().Column();
    const auto dots = types.Child("ThreeDots").Row(kGap);
    for (int i = 0; i < 3; ++i)
        dots.Child("Dot").Size(24, 24).Add<ui::Image>(theme::Shape("disc"), theme::kCyan);
    theme::Spinner(types.Child("Circle").Row());
    theme::Icon(types.Child("Search").Row(), "search", 72, theme::kCyan);
}

void BuildToast(ui::Builder ui)
{
    ui.Stretch().Add<DialogAnimator>().zooms = false;
    const auto ground = theme::Plate(ui, "BG").Pin(ui::kTop, {0, -theme::kMargin});
    theme::Label(ground.Row(0, Insets::Of(theme::kMargin, kGap)).FitContent(), "Text");
}

} // namespace

void demo::RegisterTemplates()
{
    const auto text = [](DialogPanel& panel) { theme::Label(panel.Body(), "Text"); };
    templates::Register("Templates/Vexo/Panels/MainHUDPanel", BuildHud);
    RegisterPanel("SplashScreenPanel", [](DialogPanel& panel) { AddButtons(panel.Footer(), {"MainMenuScene"}); });
    RegisterPanel("MainMenuPanel", [](DialogPanel& panel) {
        AddButtons(panel.Body(), {"Timer", "Macro", "Localization", "Pool", "Draw"});
    });
    RegisterPanel("TimerPanel", text);
    RegisterPanel("MacroPanel", text);
    RegisterPanel("DrawPanel",
                  [](DialogPanel& panel) { panel.Paragraph().SetText("Debug drawing shows nothing in this build."); });
    RegisterPanel("LocalizationPanel", [](DialogPanel& panel) {
        auto& sample = panel.Paragraph();
        sample.SetText("_DIALOG_CONTENT_NO_INTERNET");
        sample.object().Add<MyLocalization>();
        AddButtons(panel.Footer(), {"VI", "EN"});
    });
    RegisterPanel("PoolPanel", [](DialogPanel& panel) {
        theme::Plate(panel.Body(), "Pools", theme::kNight).Height(180);
        AddButtons(panel.Body().Child("UI").Row(kGap), {"UseUI", "ReturnUI"});
        AddButtons(panel.Body().Child("Particle").Row(kGap), {"UseParticle", "ReturnParticle"});
    });

    RegisterPopup("DialogWithoutButtonsPopup", [](DialogPanel&) {});
    RegisterPopup("DialogWith1ButtonPopup", [](DialogPanel& panel) { AddButtons(panel.Footer(), {"Button"}); });
    RegisterPopup("DialogWith2ButtonsPopup",
                  [](DialogPanel& panel) { AddButtons(panel.Footer(), {"ButtonLeft", "ButtonRight"}); });
    RegisterPopup("CustomPopup", [](DialogPanel& panel) {
        AddButtons(panel.Body().Child("Dialogs").Row(kGap), {"Dialog0", "Dialog1", "Dialog2"});
        AddButtons(panel.Body().Child("Scenes").Row(kGap), {"Menu", "SceneWith", "SceneWithout"});
    });

    templates::Register("Templates/Vexo/Specials/WaitingPopup", BuildWaitingPopup);
    templates::Register("Templates/Vexo/Specials/ToastNotification", BuildToast);
    templates::Register("Templates/UI/ui_1", [](ui::Builder ui) {
        ui.Size(64, 48).Add<ui::Image>(theme::ButtonSprite(theme::ButtonStyle::Blue));
    });
    templates::Register("Templates/Particle/fx_1", [](ui::Builder ui) {
        ui.Size(48, 48).Add<ui::Image>(theme::IconSprite("star"), theme::kGold);
    });
}

} // namespace zarnok
