#pragma once

#include <chrono>
#include <string>

namespace zarnok::sdk {

/// The system's scheduler of local notifications, and the permission to show them.
class LocalNotifications {
public:
    enum class Importance { Low, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
        bool lights = false;
        bool vibration = false;
        bool badge = false;
        bool bypassDoNotDisturb = false;
        bool publicOnLockScreen = false;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        std::chrono::local_seconds fireTime;
    };

    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;

    // The permission exists from Android 13 on; these three are not called before that.
    virtual void InitializePermissions() = 0;
    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;
};

} // namespace zarnok::sdk
