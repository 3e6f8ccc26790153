/*
 * Stacks a spinner, a title and a cancel button in a narrow panel, and keeps the title and the
 * button's label for later changes.
 */
#include "frame/dialogs/DialogLoading.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void DialogLoading::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    theme::Spinner(panel.Body());
    txtTitle = &theme::Label(panel.Body(), "Title", theme::TextStyle::Button);
    auto& cancel = theme::Button(panel.Body(), "BtnCancel").OnClick(this, &DialogLoading::OnButtonClicked);
    txtButtonDone = cancel.label;
    cancel.SetActive(false);
}

} // namespace zarnok
