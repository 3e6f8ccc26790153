#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "platform/sdk/EventAnalytics.h"

#include <string>

namespace zarnok {

/// Starts the event-analytics and push services once consent is given, and keeps the push token and the topics.
class FirebaseManager : public CorvaneMonoSingleton<FirebaseManager> {
public:
    /// Empty unless notifications are enabled.
    const std::string& token() const { return _token; }
    int dependencyStatus() const { return _dependencyStatus; }
    bool isFBinit() const { return _isFBinit; }

    void CheckDepencies();

    /// Notifications were switched on.
    void SetToken();
    /// Notifications were switched off.
    void ClearToken();

    // Both take effect a second later.
    void SubscribeTopics();
    void UnsubscribeAll();

    static void SubscribeGameAlias();
    static void SubscribeGameVersion();
    static void SubscribeAge(int age);

private:
    void CalledAfterSomeTime(int status);
    Routine StartOnceConsented();
    void OnTokenReceived(const std::string& token);

    std::string _token;
    int _dependencyStatus = sdk::EventAnalytics::kUnavailableOther;
    bool _isFBinit = false;
};

} // namespace zarnok
