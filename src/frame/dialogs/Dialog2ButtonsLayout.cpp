/*
 * Builds the panel and fills the references that the click handlers and `OnLoaded` work with. The
 * layout chosen in the constructor decides the button styles and their arrangement.
 */
#include "frame/dialogs/Dialog2Buttons.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void Dialog2Buttons::Build(ui::Builder ui)
{
    using theme::ButtonStyle;
    // `UpdateBackground` uses a `BackgroundColor` as the index, so the order must match the enum.
    backgroundSprites = {theme::ButtonSprite(ButtonStyle::Red), theme::ButtonSprite(ButtonStyle::Green),
                         theme::ButtonSprite(ButtonStyle::Blue)};

    theme::DialogPanel panel(ui);
    txtTitle = &panel.Header();
    txtContent = &panel.Paragraph();

    const bool twoOptions = _layout == Layout::TwoOptions;
    auto& yes = panel.FooterButton("BtnYes", {}, twoOptions ? ButtonStyle::Blue : ButtonStyle::Primary);
    auto& no = panel.FooterButton("BtnNo", {}, twoOptions ? ButtonStyle::Blue : ButtonStyle::Plain);
    // Two options stack in the order they were made; otherwise "BtnNo" moves to the front, ahead
    // of "BtnYes".
    if (twoOptions)
        panel.Footer().Column(theme::kGap);
    else
        no.object().SetSiblingIndex(0);
    txtButtonNamePositive = yes.OnClick(this, &Dialog2Buttons::OnButtonYesClicked).label;
    txtButtonNameNegative = no.OnClick(this, &Dialog2Buttons::OnButtonNoClicked).label;
    bgPositiveButton = yes.background;
    bgNegativeButton = no.background;
    btnClose = &panel.CloseButton().OnClick(this, &Dialog2Buttons::OnCloseAllDialog);
}

} // namespace zarnok
