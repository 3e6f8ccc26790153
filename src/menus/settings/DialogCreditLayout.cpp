/*
 * Builds a narrow panel with one label in a scrolling body.
 */
#include "frame/theme/DialogPanel.h"
#include "menus/settings/DialogCredit.h"
#include "menus/visuals/CreditAutoScroll.h"

namespace zarnok {

void DialogCredit::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header("_CREDITS_TITLE");
    const auto list = panel.ScrollingBody();
    list.object().Parent()->Add<CreditAutoScroll>();
    contentText = &theme::Label(list, "Credits");
    // Without rich text, the color tags that OnEnable puts round the headings would show as text.
    contentText->SetRichText(true);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
