/*
 * Builds the narrow graphics panel with two buttons, one for the filter and one for pixel-perfect.
 * Both captions start empty, so Build keeps the buttons' labels in fields for the text to be set
 * later.
 */
#include "frame/theme/DialogPanel.h"
#include "menus/settings/DialogGraphicsSettings.h"

namespace zarnok {

void DialogGraphicsSettings::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header("_SETTINGS_GRAPHICS");
    mTxtGraphicFilter = theme::Button(panel.Body(), "BtnFilter", "", theme::ButtonStyle::Plain, "scanlines")
                            .OnClick(this, &DialogGraphicsSettings::OnFilterOptionPressed)
                            .label;
    mTxtPixelPerfect = theme::Button(panel.Body(), "BtnPixelPerfect", "", theme::ButtonStyle::Plain, "pixels")
                           .OnClick(this, &DialogGraphicsSettings::OnPixelPerfectPressed)
                           .label;
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
