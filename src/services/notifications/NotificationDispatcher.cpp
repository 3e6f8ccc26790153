#include "services/notifications/NotificationDispatcher.h"

#include "frame/config/GameConfigs.h"
#include "frame/utility/MyTime.h"
#include "services/notifications/NotificationManager.h"

#include <ctime>

namespace zarnok {
namespace {

std::chrono::local_seconds LocalNow()
{
    const std::time_t now = MyTime::CurrentUnixTime() / 1000;
    std::tm parts{};
    localtime_r(&now, &parts);
    return std::chrono::local_seconds(std::chrono::seconds(now + parts.tm_gmtoff));
}

} // namespace

void NotificationDispatcher::RemindUserToComeback()
{
    if (!NotificationManager::IsNotificationEnabled())
        return;
    const auto now = LocalNow();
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
    if (delay <= chrono::hours(1))
        return originTime + delay;
    return chrono::floor<chrono::days>(originTime + delay) + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second);
}

} // namespace zarnok
