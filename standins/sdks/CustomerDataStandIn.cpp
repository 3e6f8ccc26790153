/*
 * Journals each call and answers logins from the state that Start left and a setting. Start has to
 * come before Login, or the login fails. The answer goes through CallFromAnotherThread, so Login
 * returns only after the listener has finished.
 */
#include "standins/sdks/CustomerDataStandIn.h"

#include "platform/device/Settings.h"
#include "standins/sdks/CallbackThread.h"

namespace zarnok::standin {

void CustomerDataStandIn::Start(const std::string& apiKey, const std::string& apiSecret, Environment environment)
{
    _started = !apiKey.empty() && !apiSecret.empty();
    _journal.Write("start", {{"environment", environment == Environment::Production ? "production" : "development"}});
}

void CustomerDataStandIn::Login(const std::string& email, std::function<void(std::optional<Failure>)> done)
{
    _journal.Write("login", {{"email", email}});
    // Read at each login, so it can change between two attempts. A "silent" login is journalled,
    // but `done` is not called.
    const std::string behaviour = settings::GetString("customerDataLogin");
    if (behaviour == "silent")
        return;
    // Stays empty for success. A missing key or secret takes precedence over "refuse", giving 401
    // and not 400.
    std::optional<Failure> failure;
    if (!_started)
        failure = {401, {"Not started with a key and a secret"}};
    else if (behaviour == "refuse")
        failure = {400, {"The identity was refused"}};
    CallFromAnotherThread(done, failure);
}

void CustomerDataStandIn::SetUserAttributes(const std::map<std::string, std::string>& attributes)
{
    _journal.Write("attributes", {{"values", attributes}});
}

void CustomerDataStandIn::LogEvent(const std::string& name, EventType /*type*/,
                                   const std::map<std::string, std::vector<std::string>>& customFlags)
{
    _journal.Write("event", {{"name", name}, {"flags", customFlags}});
}

} // namespace zarnok::standin
