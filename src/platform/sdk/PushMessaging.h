#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zarnok::sdk {

/// The push service. A message that arrives while the app runs is not shown, so the app does not listen for any.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// Registers the device, now and at later starts.
    virtual void EnableTokenRegistration(std::function<void(std::string token)> onToken) = 0;
    virtual void Subscribe(std::string_view topic) = 0;
    virtual void Unsubscribe(std::string_view topic) = 0;
};

} // namespace zarnok::sdk
