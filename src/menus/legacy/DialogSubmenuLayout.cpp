/*
 * Fills a wide panel with a two-column grid of legal and help buttons, which one local helper
 * makes and ties to the dialog's handlers.
 */
#include "frame/theme/DialogPanel.h"
#include "menus/legacy/DialogSubmenu.h"

namespace zarnok {

void DialogSubmenu::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header("_SETTINGS_LEGAL_AND_HELP");
    const auto grid = panel.Body().Child("Entries").Grid(2, {484, theme::kButtonHeight}, {theme::kGap, theme::kGap});
    // The captures by reference hold because the helper is called only within Build and is not
    // stored. The handler is auto since it takes a pointer to a member function, and the name
    // comes by value so that it can be moved into the button.
    const auto entry = [&](std::string name, std::string_view key, std::string_view icon, auto handler) {
        auto& button = theme::Button(grid, std::move(name), key, theme::ButtonStyle::Plain, icon);
        ui::Builder(button.OnClick(this, handler)).Aligned(ui::Align::Start);
    };
    // The order of these calls is the order in which the buttons are added to the grid.
    entry("BtnPp", "_SETTINGS_PRIVACY", "shield", &DialogSubmenu::OpenPP);
    entry("BtnTou", "_SETTINGS_TERMS", "document", &DialogSubmenu::OpenTou);
    entry("BtnHelpCenter", "_SETTINGS_HELP_CENTER", "help", &DialogSubmenu::OpenHelpCenter);
    entry("BtnMyTicket", "_SETTINGS_MY_TICKETS", "chat", &DialogSubmenu::OpenMyTicket);
    entry("BtnRequest", "_SETTINGS_NEW_REQUEST", "mail", &DialogSubmenu::OpenRequest);
    entry("BtnInterestBaseAds", "_SETTINGS_AD_CHOICE", "megaphone", &DialogSubmenu::OpenInterestBaseAds);
    entry("BtnLicenses", "_SETTINGS_LICENSES", "info", &DialogSubmenu::OpenLicenes);
    entry("BtnDelete", "_SETTINGS_DELETE_DATA", "trash", &DialogSubmenu::OpenDelete);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
