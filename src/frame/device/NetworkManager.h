#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "platform/device/Device.h"

namespace zarnok {

/// Tells whether the device is online, and reports each change to analytics.
class NetworkManager final : public CorvaneMonoSingleton<NetworkManager> {
public:
    /// What the system reports. It touches no network, so it may be asked every frame.
    static bool IsConnect() { return device::IsReachable(); }

    /// Pings well-known servers and calls `action` exactly once.
    void CheckConnection(std::function<void(bool)> action, float timeout = 5);

    /// For the retry button of a no-internet dialog. It does not wait for pings: `onRetryCallback` gets false at once
    /// and is expected to ask `IsConnect` itself.
    void OnConnectionRetry(const std::string& data = {});
    std::function<void(bool)> onRetryCallback;

private:
    void Start() override;
    Routine WatchReachability();
};

} // namespace zarnok
