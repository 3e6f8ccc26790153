#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zarnok::sdk {

/// The customer-data platform, which keeps what the publisher knows about its newsletter's readers.
class CustomerData {
public:
    enum class Environment { Production, Development };
    enum class EventType { UserPreference };

    struct Failure {
        int httpCode = 0;
        std::vector<std::string> errors;
    };

    virtual ~CustomerData() = default;

    virtual void Start(const std::string& apiKey, const std::string& apiSecret, Environment environment) = 0;
    /// Makes the owner of this address the current user. `done` gets nothing on success.
    virtual void Login(const std::string& email, std::function<void(std::optional<Failure>)> done) = 0;
    virtual void SetUserAttributes(const std::map<std::string, std::string>& attributes) = 0;
    virtual void LogEvent(const std::string& name, EventType type,
                          const std::map<std::string, std::vector<std::string>>& customFlags) = 0;
};

} // namespace zarnok::sdk
