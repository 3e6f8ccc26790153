/*
 * Builds the frame of the language dialog, and single language buttons on request. Build has to
 * run before Awake, since BuildLanguageButton puts its buttons into the `container` set here.
 */
#include "frame/theme/DialogPanel.h"
#include "menus/settings/DialogSelectGameVersion.h"

namespace zarnok {

void DialogSelectGameVersion::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header("_SETTINGS_GAME_VERSION");
    container = panel.ScrollingBody();
    doneButton =
        &panel.FooterButton("BtnDone", "_DIALOG_BUTTON_DONE").OnClick(this, &DialogSelectGameVersion::OnBtnDonePressed);
    closeButton = &CloseOnClick(panel.CloseButton());
}

LanguageButton& DialogSelectGameVersion::BuildLanguageButton(const std::string& code)
{
    auto& button = theme::Button<LanguageButton>(*container, code);
    button.OnClick(&button, &LanguageButton::OnButtonPressed);
    auto& tick = theme::Picture(button, "Tick", theme::Shape("check"));
    tick.color = theme::kGold;
    // Floats at the button's right edge, one gap inwards. OnLanguageSelected shows or hides this
    // object.
    button.tick =
        ui::Builder(tick).Floating().Pin(ui::kRight, {-theme::kGap, 2}).Size(theme::kIconSize, theme::kIconSize);
    return button;
}

} // namespace zarnok
