/*
 * Builds two dialogs: a narrow settings menu with one body button, and the controls screen. The
 * second puts a toggle row for each entry of kActionButtons above a plate that holds pictures of
 * two controls, the D-pad and B, mirrored about its middle.
 */
#include "frame/theme/DialogPanel.h"
#include "input/dialogs/ControlsHelp.h"
#include "input/legacy/ButtonSettingGroup.h"
#include "input/legacy/CustomControlItem.h"
#include "input/legacy/SettingsWindow.h"

namespace zarnok {

using namespace theme;

void SettingsWindow::Build(ui::Builder ui)
{
    DialogPanel panel(ui, DialogPanel::kNarrow);
    panel.Header("_SETTINGS_TITLE");
    Button(panel.Body(), "BtnControls", "_SETTINGS_CONTROLS", ButtonStyle::Plain, "gamepad")
        .OnClick(this, &SettingsWindow::OnClickControlSetting);
    CloseOnClick(panel.CloseButton());
}

void ControlSettingsWindow::Build(ui::Builder ui)
{
    constexpr float kItemSize = 72;
    ui.Add<ui::HitArea>();
    DialogPanel panel(ui);
    panel.Header("_SETTINGS_CONTROLS");
    panel.Paragraph("_CONTROLS_SWAP_HINT");

    const auto rows = panel.Body().Child("Rows").Grid(2, {340, kRowHeight}, {kGap, kSmallGap});
    rows.Add<ButtonSettingGroup>();
    for (const ActionButton& button : kActionButtons) {
        const ui::Builder row = Toggle(rows, button.name);
        Label(row, "PadButton", TextStyle::Heading).SetText(button.name);
        // The setting gets the flag of the same entry that names the row, so a new entry in
        // kActionButtons brings its whole row along.
        row.Add<ButtonSetting>(button.flag);
    }

    // Two handles high, 144 units, which leaves a centred 72-unit handle 36 units free above and
    // below.
    const auto area = Plate(panel.Body(), "Area").Height(2 * kItemSize);
    for (const TouchControl control : {TouchControl::DPad, TouchControl::B}) {
        auto& picture = Picture(area, KeyOf(control), controls_help::PictureOf(control));
        picture.raycastTarget = true;
        // Whatever is not the D-pad goes to the right, so a third control in this loop would land
        // on top of B.
        const bool left = control == TouchControl::DPad;
        const auto handle =
            ui::Builder(picture).Pin(ui::kCenter, {left ? -260.0f : 260.0f, 0}).Size(kItemSize, kItemSize);
        auto& item = handle.Add<CustomControlItem>();
        item.anchored = left ? CustomControlItem::ItemAnchor::BottomLeft : CustomControlItem::ItemAnchor::BottomRight;
        item.panelRect = handle;
        item.referenceAreaRect = area;
    }
    panel.CloseButton().OnClick(this, &ControlSettingsWindow::OnClickClose);
}

} // namespace zarnok
