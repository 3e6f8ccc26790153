/*
 * Compares the system's reachability with the last known state once a second and tells the hook
 * only about flips. Pings run apart from this, as routines of their own.
 */
#include "frame/device/NetworkManager.h"

#include "frame/FeatureHooks.h"
#include "frame/device/ConnectionProbe.h"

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
    // Starting from false makes a device that is online at launch report a change in the first
    // pass.
    for (bool wasConnected = false;; co_await Seconds(1)) {
        if (IsConnect() == wasConnected)
            continue;
        wasConnected = !wasConnected;
        hooks::Tell(hooks::connectionChanged, wasConnected);
    }
}

} // namespace zarnok
