/*
 * Builds a narrow panel with a title, a close button and a scrolling label, which `contentText`
 * keeps for the credits.
 */
#include "frame/dialogs/DialogCredit.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void DialogCredit::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header("_CREDITS_TITLE");
    contentText = &theme::Label(panel.ScrollingBody(), "Credits");
    contentText->SetRichText(true);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
