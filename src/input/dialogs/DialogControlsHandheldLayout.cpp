/*
 * Lays out the gamepad help as two columns, a picture of the pad and a legend of actions, with a
 * hint below. It leaves the texts that depend on the mapping blank and keeps references to them,
 * which OnEnable then fills. Build therefore has to run before OnEnable, which dereferences these
 * references.
 */
#include "frame/theme/DialogPanel.h"
#include "input/dialogs/ControlsHelp.h"
#include "input/dialogs/DialogControlsHandheld.h"

namespace zarnok {

void DialogControlsHandheld::Build(ui::Builder ui)
{
    using namespace theme;
    using controls_help::PictureOf;
    DialogPanel panel(ui, DialogPanel::kWide);
    panel.Header("_CONTROLS_GAMEPAD");

    const auto columns = panel.Body().Child("Columns").Row(kMargin);
    const auto picture = columns.Child("Picture").Column(kSmallGap);
    ui::Builder(Picture(picture, "Gamepad", Sprite::Load("Textures/Controllers/gamepad"))).Size(520, 300);
    secondLine = picture.Child("SecondLine").Row(kGap);
    for (const TouchControl control : {TouchControl::X, TouchControl::Y, TouchControl::Z})
        ui::Builder(Picture(*secondLine, KeyOf(control), PictureOf(control))).Size(kRowHeight, kRowHeight);

    const auto legend = columns.Child("Legend").Grow().Column(kSmallGap);
    // X, Y and Z have no line here, as in the remap dialog, where their rows are hidden.
    for (const char* code : {"BTN_A", "BTN_B", "BTN_C", "BTN_START", "BTN_REWIND"}) {
        const auto line = Plate(legend, code).Row(kGap, Insets::Of(kGap, kSmallGap));
        auto& button = Label(line, "Button", TextStyle::Heading);
        ui::Builder(button).Width(kButtonHeight);
        // The code stored beside the label is the key that OnEnable looks up in the mapping, so it
        // must be spelt as the mapping spells it.
        _buttonNames.emplace_back(code, &button);
        controls_help::RowText(line, controls_help::FunctionName(code));
    }
    // Created without a text key, because its sentence includes the name of the button mapped to
    // BTN_START.
    _txtHold = &panel.Paragraph();

    panel.FooterButton("BtnBack", "_CONTROLS_BUTTON_BACK", ButtonStyle::Plain)
        .OnClick(this, &DialogControlsHandheld::OnBtnBackClicked);
    panel.FooterButton("BtnCustomize", "_CONTROLS_CUSTOMIZE")
        .OnClick(this, &DialogControlsHandheld::OnCustomizeButtonClicked);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
