/*
 * Sets the analytics, attribution and ad services going, then clears the mark of a consent update
 * and saves that.
 */
#include "services/consent/AttManager.h"

#include "frame/config/GameConfigs.h"
#include "platform/storage/Prefs.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"

namespace zarnok {

Routine AttManager::RequestAuthorizationTracking(bool /*request*/)
{
    StarCallBack();
    GameConfigs::SetConsentUpdated(false);
    prefs::Save();
    co_return;
}

void AttManager::StarCallBack()
{
    // This only begins a check; the manager itself waits for consent before it collects anything.
    FirebaseManager::instance()->CheckDepencies();
    AnalyticsManager::instance()->Init();
    AdsManager::instance()->Init();
}

} // namespace zarnok
