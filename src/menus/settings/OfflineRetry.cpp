/*
 * Tests the connection and, when offline, arms a retry and opens a no-internet dialog.
 * NetworkManager has one callback slot, so a newer offer replaces the older one's retry.
 */
#include "menus/settings/OfflineRetry.h"

#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"

namespace zarnok {
namespace {

GameManager::Action ArmRetry(std::function<void()> retry)
{
    NetworkManager* network = NetworkManager::instance();
    // The flag is ignored: `retry` runs either way, and handlers passed here test the connection
    // again themselves.
    network->onRetryCallback = [retry = std::move(retry)](bool) { retry(); };
    return Bind(network, &NetworkManager::OnConnectionRetry);
}

} // namespace

bool IsOnlineElseOfferRetry(std::function<void()> retry)
{
    if (NetworkManager::IsConnect())
        return true;
    GameManager::CreateNoInternetDialog("", ArmRetry(std::move(retry)));
    return false;
}

bool IsOnlineElseOfferSignInRetry(std::function<void()> retry, std::string data)
{
    if (NetworkManager::IsConnect())
        return true;
    GameManager::CreateNoInternetSignInRequiredDialog(ArmRetry(std::move(retry)), {}, std::move(data));
    return false;
}

} // namespace zarnok
