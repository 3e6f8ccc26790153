/*
 * Lays out the narrow panel that asks for a button, with a cancel button that stays hidden until
 * `SetActiveButton` shows it.
 */
#include "frame/theme/DialogPanel.h"
#include "input/dialogs/DialogButtonRecognition.h"

namespace zarnok {

void DialogButtonRecognition::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    theme::Icon(panel.Body(), "gamepad", 96, theme::kCyan);
    txtTitle = &panel.Paragraph();
    // The remap dialog puts the action's name in color tags, which would otherwise appear as text.
    txtTitle->SetRichText(true);
    _btnDone = &theme::Button(panel.Body(), "BtnDone", "_DIALOG_BUTTON_CANCEL")
                    .OnClick(this, &DialogButtonRecognition::OnButtonClicked);
    _btnDone->SetActive(false);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
