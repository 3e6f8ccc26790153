#pragma once

#include "backend/AccountManager.h"
#include "frame/config/GameConfigs.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/device/WallClock.h"
#include "platform/scene/World.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/AttManager.h"
#include "services/notifications/NotificationManager.h"
#include "standins/sdks/ServiceStandIns.h"
#include "tests/support/Frames.h"
#include "tests/support/SdkJournal.h"

#include <gmock/gmock.h>

namespace zarnok {

/// The service managers over their stand-ins, for an adult who has consented, at 10:00 UTC on 30 January 2030.
/// No service has been started.
class ServicesFixture : public testing::Test {
protected:
    // A sys_days value is midnight UTC, so the constructor adds ten hours to it.
    static constexpr std::chrono::sys_days kToday = std::chrono::year(2030) / 1 / 30;

    ServicesFixture()
    {
        WallClock::Set(kToday + std::chrono::hours(10));
        device::SetAppInfo({"Zarnok 2", "1.0.5", "test.zarnok"});
        standin::InstallServiceStandIns();
        GameConfigs::LoadConfig();
        AccountManager::SetUserAge(30);
        GameConfigs::SetConsentAccepted(true);
    }

    void StartServices()
    {
        analytics.StartRoutine(AttManager::RequestAuthorizationTracking(true));
        RunFrames(3);
    }

    /// Moves the date and time on and runs a frame.
    static void Pass(std::chrono::milliseconds time)
    {
        // The clock moves first, so the frame already sees the new time. However long the step,
        // only one frame runs.
        WallClock::Set(WallClock::Now() + time);
        RunFrames(1);
    }

    FirebaseManager& firebase = World::CreateRoot("Firebase").Add<FirebaseManager>();
    AnalyticsManager& analytics = World::CreateRoot("Analytics").Add<AnalyticsManager>();
    AdsManager& ads = World::CreateRoot("Ads").Add<AdsManager>();
    NotificationManager& notifications = World::CreateRoot("Notifications").Add<NotificationManager>();
};

} // namespace zarnok
