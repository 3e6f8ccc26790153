/*
 * Runs an endless ping routine from `Start` on and keeps the latest answer in `_isConnecting`,
 * which `IsConnecting` combines with the frequency and the device's own report. `SetFrequency`
 * only stores a pace and a callback; the routine picks both up after a ping.
 */
#include "frame/device/MyInternetChecking.h"

#include "frame/device/ConnectionProbe.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"

namespace zarnok {
namespace {

/// Failures alternate between the global and the local list, and move through each.
std::vector<std::string> TargetAfter(std::size_t failures)
{
    const std::vector<std::string> list = failures % 2 == 0 ? probe::GlobalDns() : probe::LocalDns();
    if (list.empty())
        return {};
    // 0 failures give the first global entry, 1 the first local, 2 the second global; the modulo
    // wraps round.
    return {list[failures / 2 % list.size()]};
}

} // namespace

MyInternetChecking& MyInternetChecking::Instance()
{
    static Ref<MyInternetChecking> instance;
    if (!instance)
        instance = &World::CreateRoot("MyInternetChecking").Add<MyInternetChecking>();
    return *instance;
}

void MyInternetChecking::SetFrequency(EFrequency frequency, std::function<void(bool)> firstResultCallback)
{
    _frequency = frequency;
    if (firstResultCallback)
        _pingCallback = std::move(firstResultCallback);
}

bool MyInternetChecking::IsConnecting() const
{
    return _frequency != EFrequency::Never && _isConnecting && device::IsReachable();
}

void MyInternetChecking::CheckConnection(std::function<void(bool)> callback)
{
    if (callback)
        StartRoutine(probe::CheckConnection(std::move(callback), 5));
}

Routine MyInternetChecking::CheckPeriodically()
{
    for (std::size_t failures = 0;;) {
        const bool wasReachable = device::IsReachable();
        _isConnecting = co_await probe::AnyAnswers(TargetAfter(failures), 1);
        // The target stays if the device was already offline, since the resolver is then not to
        // blame.
        if (wasReachable && !_isConnecting)
            ++failures;
        // Emptied before the call, so a callback runs once and may set its successor.
        if (const auto callback = std::exchange(_pingCallback, nullptr))
            callback(_isConnecting);
        // `Regularly` waits 3 seconds after an answer, but about 1 after a failure.
        co_await Seconds(static_cast<float>(_frequency) * (_isConnecting ? 1 : 0.33f));
    }
}

} // namespace zarnok
