#include "frame/device/ConnectionProbe.h"

#include "platform/device/Device.h"
#include "platform/device/Ping.h"
#include "platform/device/Settings.h"

#include <algorithm>
#include <list>

namespace zarnok::probe {

std::vector<std::string> LocalDns()
{
    return settings::GetStrings("localDns", {"127.0.0.1", "127.0.0.2", "127.0.0.3"});
}

std::vector<std::string> GlobalDns()
{
    return settings::GetStrings("globalDns", {"127.0.1.1", "127.0.1.2", "127.0.1.3", "127.0.1.4"});
}

Task<bool> AnyAnswers(std::vector<std::string> addresses, float timeout)
{
    if (!device::IsReachable())
        co_return false;
    std::list<Ping> pings(addresses.begin(), addresses.end());
    for (const double deadline = Clock::Now() + timeout; Clock::Now() < deadline; co_await NextFrame()) {
        if (std::ranges::any_of(pings, &Ping::HasAnswered))
            co_return true;
    }
    co_return false;
}

Routine CheckConnection(std::function<void(bool)> action, float timeout)
{
    std::vector<std::string> addresses = LocalDns();
    std::ranges::copy(GlobalDns(), std::back_inserter(addresses));
    action(co_await AnyAnswers(std::move(addresses), timeout));
}

} // namespace zarnok::probe
