/*
 * Opens legal pages in a web view and the help desk at one of three windows, both behind a
 * connection check. The check is handed a call to the same method with the same argument, so a
 * retry repeats exactly what the player asked for. The ad choice does not go through this check
 * here.
 */
#include "menus/legacy/DialogSubmenu.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "menus/settings/AdChoice.h"
#include "menus/settings/OfflineRetry.h"
#include "services/help_desk/ZendeskManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {

void DialogSubmenu::OpenPP()
{
    ShowPage(WebviewManager::instance()->LinkPrivacyPolicy());
}

void DialogSubmenu::OpenTou()
{
    ShowPage(WebviewManager::instance()->LinkTermsOfService());
}

void DialogSubmenu::OpenHelpCenter()
{
    ShowHelpDesk(HelpCenterWindow::FAQ);
}

void DialogSubmenu::OpenMyTicket()
{
    ShowHelpDesk(HelpCenterWindow::Ticket);
}

void DialogSubmenu::OpenRequest()
{
    ShowHelpDesk(HelpCenterWindow::Request);
}

void DialogSubmenu::OpenInterestBaseAds()
{
    AdChoice{.origin = "submenu", .noticeTitle = LoadKey("LEGAL_AD_SETTING_INTERST_BASE_ADS")}.ShowAdvertisingConsent();
}

void DialogSubmenu::ShowPage(const std::string& link)
{
    if (IsOnlineElseOfferRetry(Bind(this, &DialogSubmenu::ShowPage, link)))
        WebviewManager::instance()->Show(link);
    // Played whether or not the page could be shown.
    GameManager::PlaySfx(SFX_ID::OPEN);
}

void DialogSubmenu::ShowHelpDesk(HelpCenterWindow window)
{
    if (IsOnlineElseOfferRetry(Bind(this, &DialogSubmenu::ShowHelpDesk, window)))
        ZendeskManager::instance()->OpenHelpCenter(window);
}

} // namespace zarnok
