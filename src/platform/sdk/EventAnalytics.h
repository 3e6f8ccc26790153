#pragma once

#include <functional>
#include <string_view>

namespace zarnok::sdk {

/// The event-analytics service. It ships with `PushMessaging`, and one dependency check serves both.
class EventAnalytics {
public:
    static constexpr int kAvailable = 0;
    static constexpr int kUnavailableOther = 7;

    virtual ~EventAnalytics() = default;

    virtual void CheckDependencies(std::function<void(int status)> done) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace zarnok::sdk
