/*
 * Builds the remap dialog's widgets and ties them to the handlers. A table of action codes drives
 * one loop, which gives each action a row with a picture, its name and two slot buttons. Those
 * buttons are kept in buttonMappingList for later use, and a click on one hands its action code
 * and column to OnBindButtonPressed.
 */
#include "frame/theme/DialogPanel.h"
#include "input/dialogs/ControlsHelp.h"
#include "input/dialogs/DialogControllerMapping.h"
#include "input/gamepad/ButtonMapping.h"

namespace zarnok {

void DialogControllerMapping::Build(ui::Builder ui)
{
    using namespace theme;
    using controls_help::PictureOf;
    constexpr float kSlotWidth = 180;
    constexpr float kPictureSize = 48;

    // This game has no use for the six-button pad's upper row.
    const struct {
        const char* code;
        Sprite picture;
        bool shown = true;
    } rows[] = {
        {"BTN_A", PictureOf(TouchControl::A)},        {"BTN_B", PictureOf(TouchControl::B)},
        {"BTN_C", PictureOf(TouchControl::C)},        {"BTN_START", IconSprite("pause")},
        {"BTN_X", PictureOf(TouchControl::X), false}, {"BTN_Y", PictureOf(TouchControl::Y), false},
        {"BTN_Z", PictureOf(TouchControl::Z), false}, {"BTN_REWIND", IconSprite("rewind")},
    };

    DialogPanel panel(ui);
    // ActiveButton dereferences this group, so it has to be set before anything switches the
    // buttons on or off.
    _buttons = &panel.Box().Add<ui::CanvasGroup>();
    panel.Header("_CONTROL_REMAP_TITLE");

    const auto list = panel.Body().Child("Actions").Column(10);
    for (const auto& [code, picture, shown] : rows) {
        const auto row = list.Child(code).Row(kGap);
        // A hidden row is still built and still gets its cell, so buttonMappingList holds all
        // eight codes and a walk over it meets X, Y and Z too.
        row.object().SetActive(shown);
        ui::Builder(Picture(row, "Picture", picture)).Size(kPictureSize, kPictureSize);
        controls_help::RowText(row, controls_help::FunctionName(code));

        const auto slot = [&](int column) {
            auto& button = Button(row, fmt::format("{}-{}", code, column));
            ui::Builder(button).Size(kSlotWidth, kRowHeight);
            return &button.OnClick(this, &DialogControllerMapping::OnBindButtonPressed, std::string(code), column);
        };
        // Braces evaluate left to right, so the primary button joins the row before the secondary
        // one.
        buttonMappingList.push_back({code, slot(ButtonMapping::kPrimary), slot(ButtonMapping::kSecondary)});
        // The secondary button is made even when it is not shown, so secondaryKey is set in both
        // modes.
        buttonMappingList.back().secondaryKey->SetActive(_useSecondaryButtonMap);
    }

    IconButton(panel.Footer(), "BtnGuide", IconSprite("help"))
        .OnClick(this, &DialogControllerMapping::OpenCustomiseControlGuide);
    panel.FooterButton("BtnReset", "_CONTROLS_BUTTON_RESET", ButtonStyle::Plain)
        .OnClick(this, &DialogControllerMapping::OnResetButtonPressed);
    panel.FooterButton("BtnConfirm", "_CONTROLS_BUTTON_CONFIRM")
        .OnClick(this, &DialogControllerMapping::OnConfirmButtonPressed);
    panel.CloseButton().OnClick(this, &DialogControllerMapping::OnCloseButtonPressed);
}

} // namespace zarnok
