/*
 * Keeps the player's choice about notifications in the preferences and brings the scheduler into
 * line with it. ReScheduleNotifications clears the old reminders, and NotificationDispatcher then
 * calls back into ScheduleNotifications for each new one. A reschedule asked for before Init is
 * only noted in `_havePendingScheduler`, and Init carries it out if notifications are enabled. The
 * toast is a message inside the app and does not depend on the choice.
 */
#include "services/notifications/NotificationManager.h"

#include "backend/AccountManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/device/DeviceQueries.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/Theme.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/FirebaseManager.h"
#include "services/notifications/NotificationDispatcher.h"

namespace zarnok {
namespace {

constexpr auto kPermissionAskedKey = "NotifyPermissionAsked";
constexpr auto kIcon = "app_icon";

sdk::LocalNotifications& Scheduler()
{
    return sdk::Get<sdk::LocalNotifications>();
}

bool NeedsPermission()
{
    // Android 13 is API level 33, the first where the user has to grant the right to post
    // notifications. Below it PermissionGranted is true without asking the scheduler.
    constexpr int kAndroid13 = 33;
    return GetInfoNativeDevice::getSDKLevel() >= kAndroid13;
}

} // namespace

bool NotificationManager::IsNotificationEnabled()
{
    return !AccountManager::IsUnderage() && isUserAllowNotification();
}

bool NotificationManager::isUserAllowNotification()
{
    // The default of 1 makes a player who has never chosen count as allowing.
    return prefs::GetInt(GameConfigs::KEY_ENABLE_NOTIFICATION, 1) == 1;
}

bool NotificationManager::SetIsUserAllowNotification(bool allow)
{
    return files::Done(prefs::CommitBool(GameConfigs::KEY_ENABLE_NOTIFICATION, allow));
}

bool NotificationManager::Init(bool isUserAllowNotti)
{
    // The flag is set before anything else, so a second call ends here, and the reschedule further
    // down passes its own check of `_inited`.
    if (std::exchange(_inited, true))
        return false;
    if (NeedsPermission())
        Scheduler().InitializePermissions();
    if (!IsNotificationEnabled())
        return false;

    StoreChoice(isUserAllowNotti);
    if (std::exchange(_havePendingScheduler, false))
        ReScheduleNotifications();
    return isUserAllowNotti;
}

bool NotificationManager::SetAllowNotification(bool value) const
{
    if (!_inited)
        return false;
    // An unchanged value skips the write, and with it the permission request or the clearing that
    // follows one.
    if (value != isUserAllowNotification())
        StoreChoice(value);
    // Read back from the preferences, so that a failed write returns the old choice and not
    // `value`.
    return isUserAllowNotification();
}

bool NotificationManager::StoreChoice(bool allow)
{
    if (!SetIsUserAllowNotification(allow))
        return false;
    // Goes by the combined switch and not by `allow`: for a player under age, even a stored yes
    // clears the notifications and asks for no permission.
    if (IsNotificationEnabled())
        RequestPermissionAuthorization();
    else
        ClearAllNotifications();
    return true;
}

void NotificationManager::ReScheduleNotifications()
{
    if (!_inited) {
        _havePendingScheduler = true;
        return;
    }
    if (!IsNotificationEnabled())
        return;
    // Without this, each reschedule would add a second set of reminders to those already waiting.
    ClearAllNotifications();
    NotificationDispatcher::RemindUserToComeback();
    FirebaseManager::instance()->SubscribeTopics();
}

bool NotificationManager::PermissionGranted()
{
    return !NeedsPermission() || Scheduler().HasPermission();
}

void NotificationManager::RequestPermissionAuthorization()
{
    if (PermissionGranted() || prefs::HasKey(kPermissionAskedKey))
        return;
    // Marked before the request and whatever the answer, so later calls stop at the check above.
    prefs::SetBool(kPermissionAskedKey, true);
    Scheduler().RequestPermission();
}

void NotificationManager::ClearAllNotifications()
{
    Scheduler().CancelAll();
    Scheduler().CancelAllScheduled();
    Scheduler().CancelAllDisplayed();
}

void NotificationManager::ScheduleNotifications(const std::string& title, const std::string& message,
                                                std::chrono::local_seconds scheduledTime)
{
    const sdk::LocalNotifications::Channel channel{.id = "NotificationChannel_" + GameConfigs::GameCode,
                                                   .name = GameConfigs::gameName,
                                                   .description = "Generic notifications",
                                                   .lights = true,
                                                   .vibration = true,
                                                   .publicOnLockScreen = true};
    // From Android 8 on, a notification needs a channel that exists, so this comes before Send
    // names it by its id.
    Scheduler().RegisterChannel(channel);
    Scheduler().Send(
        {.title = title, .text = message, .smallIcon = kIcon, .largeIcon = kIcon, .fireTime = scheduledTime},
        channel.id);
}

void NotificationManager::ShowZDToastMessage()
{
    ShowToast(LoadKey("_ZD_MESSAGE_RECEIVED_"));
}

void NotificationManager::ShowToast(std::string_view text, std::string_view icon)
{
    constexpr float kToastSeconds = 4;
    // Built on first use, then kept and only hidden between messages.
    if (!_toastUI)
        BuildToast();
    _toastUI->SetActive(true);
    _toastUI->FindChild("Icon")->Get<ui::Image>()->sprite = theme::IconSprite(icon);
    _toastUI->GetInChildren<ui::Text>()->SetText(text);
    // Ends the timer of the toast before. Otherwise a message shown 3 seconds after another would
    // vanish after 1 second instead of 4.
    _hideToast.Stop();
    _hideToast = CallAfter(kToastSeconds, [this] { _toastUI->SetActive(false); });
}

} // namespace zarnok
