#include "standins/sdks/ServiceStandIns.h"

#include "platform/device/Settings.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/PushMessaging.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"
#include "standins/sdks/AdNetworkStandIn.h"
#include "standins/sdks/CallbackThread.h"
#include "standins/sdks/Journal.h"

#include <fmt/chrono.h>

#include <random>

namespace zarnok::standin {
namespace {

class EventAnalyticsStandIn final : public sdk::EventAnalytics {
    void CheckDependencies(std::function<void(int)> done) override
    {
        _journal.Write("checkDependencies");
        const bool unavailable = settings::GetString("analyticsStandIn") == "unavailable";
        CallFromAnotherThread(done, unavailable ? kUnavailableOther : kAvailable);
    }

    void EnableCollection() override { _journal.Write("enableCollection"); }

    void LogEvent(std::string_view name) override { _journal.Write("logEvent", {{"name", name}}); }

    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override
    {
        _journal.Write("logEvent", {{"name", name}, {"parameter", parameter}, {"value", value}});
    }

    void SetUserProperty(std::string_view name, std::string_view value) override
    {
        _journal.Write("setUserProperty", {{"name", name}, {"value", value}});
    }

    Journal _journal{"analytics"};
};

class PushMessagingStandIn final : public sdk::PushMessaging {
    void EnableTokenRegistration(std::function<void(std::string)> onToken) override
    {
        constexpr auto kTokenKey = "standin.pushToken";
        if (!prefs::HasKey(kTokenKey))
            prefs::SetString(kTokenKey, fmt::format("stand-in-{:08x}", std::random_device()()));
        _journal.Write("register");
        CallFromAnotherThread(onToken, prefs::GetString(kTokenKey));
    }

    void Subscribe(std::string_view topic) override { _journal.Write("subscribe", {{"topic", topic}}); }

    void Unsubscribe(std::string_view topic) override { _journal.Write("unsubscribe", {{"topic", topic}}); }

    Journal _journal{"push"};
};

class AttributionStandIn final : public sdk::Attribution {
    void Start(const Options& options) override
    {
        _journal.Write("start", {{"advertisingIdentifiers", !options.disableAdvertisingIdentifiers},
                                 {"anonymous", options.anonymizeUser},
                                 {"hasDeveloperKey", !options.developerKey.empty()}});
    }

    void SendEvent(std::string_view name, const sdk::EventParameters& parameters) override
    {
        auto values = nlohmann::ordered_json::object();
        for (const auto& [key, value] : parameters)
            values[key] = value;
        _journal.Write("sendEvent", {{"name", name}, {"values", values}});
    }

    Journal _journal{"attribution"};
};

class LocalNotificationsStandIn final : public sdk::LocalNotifications {
    static constexpr auto kPermissionKey = "standin.notificationPermission";

    void RegisterChannel(const Channel& channel) override
    {
        _journal.Write("registerChannel", {{"id", channel.id},
                                           {"name", channel.name},
                                           {"description", channel.description},
                                           {"importance", channel.importance},
                                           {"lights", channel.lights},
                                           {"vibration", channel.vibration},
                                           {"badge", channel.badge},
                                           {"bypassDoNotDisturb", channel.bypassDoNotDisturb},
                                           {"publicOnLockScreen", channel.publicOnLockScreen}});
    }

    void Send(const Notification& notification, const std::string& channelId) override
    {
        // Already on the local clock, so it is split into its fields with no further shift.
        const std::tm fireTime = fmt::gmtime(notification.fireTime.time_since_epoch().count());
        _journal.Write("send", {{"channel", channelId},
                                {"title", notification.title},
                                {"text", notification.text},
                                {"smallIcon", notification.smallIcon},
                                {"largeIcon", notification.largeIcon},
                                {"fireTime", fmt::format("{:%F %T}", fireTime)}});
    }

    void CancelAll() override { _journal.Write("cancelAll"); }
    void CancelAllScheduled() override { _journal.Write("cancelAllScheduled"); }
    void CancelAllDisplayed() override { _journal.Write("cancelAllDisplayed"); }

    void InitializePermissions() override { _journal.Write("initializePermissions"); }
    bool HasPermission() const override { return prefs::GetBool(kPermissionKey); }

    void RequestPermission() override
    {
        prefs::SetBool(kPermissionKey, settings::GetString("notificationsStandIn") != "denied");
        _journal.Write("requestPermission", {{"granted", HasPermission()}});
    }

    Journal _journal{"reminders"};
};

} // namespace

void InstallServiceStandIns()
{
    sdk::Install<sdk::EventAnalytics>(std::make_unique<EventAnalyticsStandIn>());
    sdk::Install<sdk::PushMessaging>(std::make_unique<PushMessagingStandIn>());
    sdk::Install<sdk::Attribution>(std::make_unique<AttributionStandIn>());
    sdk::Install<sdk::LocalNotifications>(std::make_unique<LocalNotificationsStandIn>());
    sdk::Install<sdk::AdNetwork>(std::make_unique<AdNetworkStandIn>());
}

} // namespace zarnok::standin
