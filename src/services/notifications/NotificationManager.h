#pragma once

#include "frame/CorvaneMonoSingleton.h"

#include <chrono>
#include <string>

namespace zarnok {

/// The switch for the come-back reminders: the player's choice, the system's permission and the rescheduling.
class NotificationManager : public CorvaneMonoSingleton<NotificationManager> {
public:
    /// The player allows notifications and is not under age.
    static bool IsNotificationEnabled();
    static bool isUserAllowNotification();
    /// False when the choice cannot be stored; it then stays as it was.
    static bool SetIsUserAllowNotification(bool allow);

    /// Only the first call counts. Returns the stored choice, or false if nothing was started.
    bool Init(bool isUserAllowNotti);
    /// Returns the stored choice; before `Init` it stores nothing and returns false.
    bool SetAllowNotification(bool value) const;
    /// Replaces all reminders and renews the push topics; before `Init`, once that has run.
    void ReScheduleNotifications();

    static bool PermissionGranted();
    /// Asks at most once for each installation.
    static void RequestPermissionAuthorization();

    static void ClearAllNotifications();
    static void ScheduleNotifications(const std::string& title, const std::string& message,
                                      std::chrono::local_seconds scheduledTime);

    /// Tells the player that the help desk has replied.
    void ShowZDToastMessage();
    /// `icon` names one of Textures/Icons.
    void ShowToast(std::string_view text, std::string_view icon = "chat");

private:
    static bool StoreChoice(bool allow);
    void BuildToast();

    Ref<Object> _toastUI;
    RoutineHandle _hideToast;
    bool _inited = false;
    bool _havePendingScheduler = false;
};

} // namespace zarnok
