#include "frame/device/NetworkManager.h"

#include "frame/device/ConnectionProbe.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {

void NetworkManager::CheckConnection(std::function<void(bool)> action, float timeout)
{
    if (action)
        StartRoutine(probe::CheckConnection(std::move(action), timeout));
}

void NetworkManager::OnConnectionRetry(const std::string& /*data*/)
{
    CheckConnection(onRetryCallback, 0);
}

void NetworkManager::Start()
{
    StartRoutine(WatchReachability());
}

Routine NetworkManager::WatchReachability()
{
    for (bool wasConnected = false;; co_await Seconds(1)) {
        if (IsConnect() == wasConnected)
            continue;
        wasConnected = !wasConnected;
        if (AnalyticsManager* analytics = AnalyticsManager::instance())
            analytics->OnInternetConnectChanged(wasConnected);
    }
}

} // namespace zarnok
