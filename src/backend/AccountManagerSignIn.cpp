#include "backend/AccountManager.h"

namespace zarnok {

bool AccountManager::IsAuthenticated()
{
    const auto* client = CorvaneSDK::instance();
    return client && client->IsAuthenticated();
}

// TODO(#6): the dialogs and the follow-up calls.
void AccountManager::LoginGooglePlay(const std::string& authCode)
{
    CorvaneSDK::instance()->AuthenticateGG(authCode);
}

void AccountManager::LoginViaGameCenter(const GameCenterIdentity& identity)
{
    CorvaneSDK::instance()->AuthenticateGameCenter(identity);
}

void AccountManager::SignOutOmbrel()
{
    CorvaneSDK::instance()->ClearToken();
}

} // namespace zarnok
