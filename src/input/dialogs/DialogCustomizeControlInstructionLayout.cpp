/*
 * Lays out the how-to dialog: the control pages on top, then one line with an icon and a sentence
 * for each step in a small table.
 */
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/DialogPanel.h"
#include "input/dialogs/DialogCustomizeControlInstruction.h"

namespace zarnok {

void DialogCustomizeControlInstruction::Build(ui::Builder ui)
{
    constexpr std::pair<const char*, const char*> kSteps[] = {
        {"move", "_CONTROLS_GUIDE_DRAG"}, {"touch", "_CONTROLS_GUIDE_TAP"}, {"gamepad", "_CONTROLS_GUIDE_GAMEPAD"}};

    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header("_CONTROLS_HOW_TO");
    _pages = controls_help::Pages::Build(panel.Body());
    for (const auto& [icon, key] : kSteps) {
        const auto line = panel.Body().Child("Step").Row(theme::kGap);
        theme::Icon(line, icon, theme::kIconSize, theme::kCyan);
        // RowText is given the text that LoadKey has looked up, whereas Header above takes the key
        // itself.
        controls_help::RowText(line, LoadKey(key));
    }
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
