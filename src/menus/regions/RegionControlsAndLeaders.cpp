/*
 * Switches the leaderboard button by the player's age and decides what a press leads to: a
 * no-internet dialog, nothing, the leaderboards or a request to sign in, tested in that order.
 */
#include "menus/regions/RegionControlsAndLeaders.h"

#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "backend/leaderboard/DialogLeaderBoards.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {

void RegionControlsAndLeaders::UpdateLeaderboardButton()
{
    _btnHighScore->interactable = !AccountManager::IsUnderage();
}

void RegionControlsAndLeaders::OnBtnSocialClicked(const std::string&)
{
    AnalyticsManager::instance()->EmulationBoot();
    if (!NetworkManager::IsConnect()) {
        // The handler hands itself to the dialog, so a retry goes through all the checks again.
        GameManager::CreateNoInternetSignInRequiredDialog(OnBtnSocialClicked);
        return;
    }
    if (AccountManager::IsUnderage())
        return;
    if (AccountManager::IsAuthenticated()) {
        AnalyticsManager::instance()->LeaderboardOpen();
        GameManager::OpenDialog<DialogLeaderBoards>();
    } else {
        ServicesManager::instance()->ShowRequiredSignIn();
    }
}

} // namespace zarnok
