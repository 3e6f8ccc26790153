#include "menus/regions/RegionNewsAndCredits.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "input/GameInputController.h"
#include "input/navigation/EventSystemV2.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {

void RegionNewsAndCredits::RefreshAlert()
{
    _alertNews->SetActive(AccountManager::IsNewNews());
}

void RegionNewsAndCredits::OnBtnNewsClicked()
{
    if (!_opening.IsRunning())
        _opening = StartRoutine(OpenURL());
}

Routine RegionNewsAndCredits::OpenURL()
{
    // A pad's press acts on its release, which would otherwise reach the browser.
    co_await Until([] { return GameInputController::IsTouchMode() || !EventSystemV2::Actions().Submit.IsPressed(); });

    AnalyticsManager::instance()->EmulationBoot();
    // The news counts as seen only once a browser has shown it; the menu refreshes the badge every frame.
    device::OpenUrl(WebviewManager::LinkNews(), [](bool opened) {
        if (opened)
            AccountManager::SetIsNewNews(false);
    });
    GameManager::PlaySfx(SFX_ID::OPEN);
}

} // namespace zarnok
