#pragma once

#include "backend/CorvaneSDK.h"
#include "frame/CorvaneMonoSingleton.h"
#include "frame/config/GameConfigs.h"
#include "saves/cloud/CloudSaves.h"

#include <string>

namespace zarnok {

class ControllerConfig;

/// The player's account: age class, region, news, the forced update, and the app's side of a backend sign-in.
/// What lives in the preferences alone is static.
class AccountManager final : public CorvaneMonoSingleton<AccountManager>, public CloudSaves {
public:
    /// The game's record on the backend, for the older cloud calls.
    static constexpr auto GAME_INFO_ID = "5a41524e4f4b320000000001";

    AccountManager() : CloudSaves(static_cast<Component&>(*this)) {}

    /// -1 until the player has given one.
    static int UserAge();
    static void SetUserAge(int age);
    /// An age that was never given counts as adult.
    static GameConfigs::TYPE_AGE AgeType();
    static bool IsUnderage() { return AgeType() == GameConfigs::TYPE_AGE::underage; }
    /// Tells the backend.
    static void UpdateUserAge(int userAge) { CorvaneSDK::instance()->UpdateUserAge(userAge); }

    static std::string Country();
    static std::string Language();
    static std::string GetDeviceCountry();
    /// False until the remote configuration has arrived.
    static bool GetAdBlockedStatusByRegion();
    static bool IsInAdBlockedRegion() { return GetAdBlockedStatusByRegion(); }
    static std::string GetGameTitle() { return CorvaneSDK::instance()->GetGameTitle(); }
    static std::string GameTitle() { return GetGameTitle(); }

    static GameSave& GameSaveManager() { return GameSave::Instance(); }
    static auto GameDataID() { return CorvaneSDK::GameDataID(); }

    static bool IsNewNews();
    /// False marks the latest news as seen; true does nothing.
    static void SetIsNewNews(bool isNew);
    /// Asks once for the latest news, as soon as there is a connection.
    void LoadNewsUpdate();

    static bool HasEmailCollected();
    static void SetHasEmailCollected(bool collected);
    static bool HasRequestedToHideSubscribeDialog();
    static void SetHasRequestedToHideSubscribeDialog(bool hide);
    /// The customer-data service was started in this run.
    bool isMParticleInitialized = false;

    // Signing in: AccountManagerSignIn.cpp.

    static bool IsAuthenticated();
    /// Shows its own progress and outcome.
    void LoginGooglePlay(const std::string& authCode);
    void LoginViaGameCenter(const GameCenterIdentity& identity);
    void SignOutOmbrel();
    /// The player has confirmed a sign-in, so the main menu may offer to upload an offline save.
    bool IsReadyToPromptForCloudSaveTransfer = false;

    // The controller configuration and its cloud copy, which no screen uses:
    // input/legacy/AccountManagerControllers.cpp.

    static ControllerConfig& ControllerConfigManager();
    /// Uploads this device's configuration when the player has none in the cloud.
    void LoadControllerConfig();
    static void SaveControllerConfig();

private:
    void OnEnable() override { LoadCloudSwitch(); }
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    Routine _CheckNewNews();
    void CheckingForceUpdateNewVersion(int version, CorvaneSDK::PlatformOS os);

    void _ShowLoading();
    void _OnLoginSuccessful();
    void OnPlayerId(const std::string& playerId);
    void OnUserLoginConfirmedAction();
    static void HideLoadingAfterLoginConfirm();
    void _OnLoginError(int errorCode = 0);
    void DownloadControllerConfig(CloudControllerConfigResult record);

    std::optional<CloudControllerConfigResult> _cloudControllerConfig;
    bool _hasAskedForNewVersion = false;
    /// The cloud-save switch before the sign-in under way turned it on.
    bool _wasCloudSaveOn = true;
};

} // namespace zarnok
