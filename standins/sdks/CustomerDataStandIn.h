#pragma once

#include "platform/sdk/CustomerData.h"
#include "standins/sdks/Journal.h"

namespace zarnok::standin {

/// Records what it is sent. A login fails until it has been started with a key and a secret, and the setting
/// "customerDataLogin" can make it "refuse" or stay "silent".
class CustomerDataStandIn final : public sdk::CustomerData {
public:
    void Start(const std::string& apiKey, const std::string& apiSecret, Environment environment) override;
    void Login(const std::string& email, std::function<void(std::optional<Failure>)> done) override;
    void SetUserAttributes(const std::map<std::string, std::string>& attributes) override;
    void LogEvent(const std::string& name, EventType type,
                  const std::map<std::string, std::vector<std::string>>& customFlags) override;

private:
    Journal _journal{"customer-data"};
    bool _started = false;
};

} // namespace zarnok::standin
