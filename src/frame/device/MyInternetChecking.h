#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// Watches the connection by pinging one resolver after another.
class MyInternetChecking final : public Component {
public:
    /// The value is the pause after an answer, in seconds.
    enum class EFrequency { Never = 0, Always = 1, Regularly = 3, Occasionally = 9 };

    /// Created on first use.
    static MyInternetChecking& Instance();

    EFrequency Frequency() const { return _frequency; }
    /// `firstResultCallback` gets the next result.
    void SetFrequency(EFrequency frequency, std::function<void(bool)> firstResultCallback = {});
    bool IsConnecting() const;
    /// Pings every resolver at once and answers within five seconds.
    void CheckConnection(std::function<void(bool)> callback);

private:
    void Awake() override { object().KeepAcrossScenes(); }
    void Start() override { StartRoutine(CheckPeriodically()); }
    Routine CheckPeriodically();

    EFrequency _frequency = EFrequency::Never;
    bool _isConnecting = false;
    std::function<void(bool)> _pingCallback;
};

} // namespace zarnok
