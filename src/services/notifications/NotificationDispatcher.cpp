/*
 * Works out a local time for each configured reminder and passes it on to NotificationManager, or
 * does nothing while notifications are off.
 */
#include "services/notifications/NotificationDispatcher.h"

#include "frame/config/GameConfigs.h"
#include "frame/utility/MyTime.h"
#include "services/notifications/NotificationManager.h"

namespace zarnok {

void NotificationDispatcher::RemindUserToComeback()
{
    if (!NotificationManager::IsNotificationEnabled())
        return;
    // Read once and cut to whole seconds, so that all reminders count from the same moment.
    const std::chrono::local_seconds now(
        std::chrono::floor<std::chrono::seconds>(MyTime::ToLocalTime(MyTime::Now()).time_since_epoch()));
    for (const auto& reminder : GameConfigs::localNotificationData)
        NotificationManager::ScheduleNotifications(
            reminder.title, reminder.content, GetScheduledTime(now, reminder.delay, reminder.hour, reminder.minute, 0));
}

std::chrono::local_seconds NotificationDispatcher::GetScheduledTime(std::chrono::local_seconds originTime,
                                                                    std::int64_t seconds, int hour, int minute,
                                                                    int second)
{
    namespace chrono = std::chrono;
    const chrono::seconds delay(seconds);
    // From 18:00 on the 10th, a delay of 3600 gives 19:00 that day and ignores the given time. A
    // delay of 86400 with 12:30 reaches the 11th, is cut back to its midnight and becomes 12:30 on
    // the 11th.
    if (delay <= chrono::hours(1))
        return originTime + delay;
    return chrono::floor<chrono::days>(originTime + delay) + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second);
}

} // namespace zarnok
