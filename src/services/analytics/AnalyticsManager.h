#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "platform/sdk/Attribution.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace zarnok {

/// What the rest of the app reports to. It keeps the play sessions, batches events for the event-analytics service and
/// sends events to the attribution service. Until `Init`, which follows consent, everything waits in memory.
class AnalyticsManager : public CorvaneMonoSingleton<AnalyticsManager> {
public:
    enum class EAdType { banner, interstitial, native, incent };
    enum class AdLocation { mainMenu, adImpression, saveSlot, loadSlot, rewind, startNewGame };

    /// The texts under which these values are sent.
    static std::string NameOf(EAdType type);
    static std::string NameOf(AdLocation location);

    /// How many runs of the app have reached the analytics service.
    static int CacheCountAppOpen();
    static void CountSave();

    /// Only the first call counts.
    void Init();

    /// Keeps the session open. Cheap enough for every frame.
    void OnPlayerAction();
    void OnInternetConnectChanged(bool isConnect);
    /// An empty text leaves that property as it is.
    void UpdateUserProperties(std::string userID, std::string gender = {});

    void EmulationBoot();
    void LeaderboardOpen();
    void PauseMenuOpen();
    void PauseMenuClose();
    void SendRewindEvent(const std::string& rewindStatus);

    void AdInitialize();
    void AdComplete();
    void AdRequest(EAdType type);
    void AdImpression(EAdType type);
    /// The pair of attribution events for an ad that has been seen.
    void AdViewed(EAdType type, AdLocation location);

    void sendAppsFlyerAdViewEvent(const std::string& viewComplete, const std::string& contentType,
                                  const std::string& adId, const std::string& adType, const std::string& adLocation);
    void sendAppsFlyerContentViewEndEvent(const std::string& adType, const std::string& adLocation);
    void sendAppsFlyerAdClickEvent(const std::string& adId);
    void SendATTtrackingEvent(const std::string& attStatus);
    void SendFirstSeenEvent(bool value, const std::string& status);

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    /// The app can quit without a pause first, which would lose the queue and leave the session without an end.
    void OnDestroy() override { OnApplicationPause(true); }

private:
    /// Milliseconds since 1970 UTC.
    using Time = std::int64_t;

    struct Event {
        std::string name;
        sdk::EventParameters data;
    };

    Routine DoStart();
    static Routine SetUserProperties(std::string userID, std::string gender);
    void AppReOpen();

    void SessionStart(Time forceStartTime = 0);
    void SessionEnd(Time forceEndTime = 0);
    void UpdateSession(Time now);

    void AddIntoFirebase(Event event);
    void FlushFirebaseEvents();
    void SendToAppsFlyer(Event event);
    void SendToBoth(const Event& event);

    bool _started = false;
    bool mIsAdInit = false;
    bool mIsAdInitCompleted = false;
    bool mIsEmulationBooted = false;

    std::vector<Event> mListEvent;
    std::deque<Event> _listPendingEvents;
    /// Cannot be sent when it happens, so it waits for the connection to return.
    std::optional<Event> trackdisconnect;

    std::optional<Time> mPauseMenuOpenTime;
    std::optional<Time> mFlushTargetTime;
    std::optional<Time> mSessionTargetMinTime;
    std::optional<Time> mSessionTargetEndTime;
    std::optional<Time> mSessionTargetNewTime;
};

} // namespace zarnok
