#include "frame/startup/SplashScene.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/device/DeviceQueries.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "frame/startup/DataFolderNotices.h"
#include "saves/GameSave.h"
#include "services/consent/AttManager.h"
#include "services/cross_promotion/CrossPromoManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

constexpr double kCrossPromoTimeout = 10;
constexpr float kBarSeconds = 1;
constexpr auto kCurrentConsentFlow = GameConfigs::CONSENT_FLOW_VERSION::NEW_ATT;

bool IsConsentSettled()
{
    return AccountManager::UserAge() != -1 && GameConfigs::ConsentAccepted() &&
           GameConfigs::ConsentFlowVersion() == kCurrentConsentFlow && !GameConfigs::LegalReferenceUpdated() &&
           !GameConfigs::ConsentUpdated() && !GameConfigs::ForceUpdateConsent();
}

/// Otherwise a player whose settings file could not be read would only see the age gate ask again, and fear for the
/// saves. Told once a run, for the file is set aside at the first read.
Routine TellIfSettingsWereReset()
{
    static bool told = false;
    if (!prefs::WasSetAside() || std::exchange(told, true))
        co_return;
    Completion<std::string> closed;
    if (GameManager::CreateConfirmationDialog({}, LoadKey("_SETTINGS_RESET_TITLE"), LoadKey("_SETTINGS_RESET_CONTENT"),
                                              closed))
        co_await closed;
}

/// A player who plays on regardless learns it before the first save that would be lost or undone. Told once a run.
Routine TellDataFolderLimits()
{
    static bool told = false;
    if (std::exchange(told, true))
        co_return;
    for (const datafolder::Notice& notice : datafolder::Limits(files::LockDataFolder(), LoadKey)) {
        Completion<std::string> closed;
        if (GameManager::CreateConfirmationDialog({}, notice.title, notice.text, closed))
            co_await closed;
    }
}

} // namespace

void SplashScene::Awake()
{
    GetInfoNativeDevice::getNativeRender();
}

void SplashScene::Start()
{
    // A kill may have cut writes short. What they left is cleared before anything reads the saves.
    files::RemoveDrafts(files::DataFolder());
    GameSave::RecoverInterruptedSaves();
    GameSave::Instance().CopyFolderSaveToSaveUnderage();

    const bool online = NetworkManager::IsConnect();
    if (!online && GameConfigs::ConsentAccepted()) {
        _fullValue = 1;
        CountStep();
        return;
    }
    _fullValue = online ? 3 : 2;
    const auto count = Bind(this, &SplashScene::CountStep);
    CorvaneSDK::instance()->CheckForUpdateLegal(count, count);
    WebviewManager::instance()->LoadLink(count, count);
    if (online)
        StartRoutine(WaitForCrossPromoIE());
}

Routine SplashScene::WaitForCrossPromoIE()
{
    const double deadline = Clock::Now() + kCrossPromoTimeout;
    co_await Until([deadline] { return CrossPromoManager::completedCreateGif() || Clock::Now() >= deadline; });
    CountStep();
}

void SplashScene::CountStep()
{
    ++_countProcessInit;
    _countCorou.Stop();
    _countCorou = StartRoutine(MoveBarIE());
}

Routine SplashScene::MoveBarIE()
{
    const float target = static_cast<float>(_countProcessInit) / static_cast<float>(_fullValue);
    for (float t = 0; t < 1;) {
        t += Clock::DeltaTime() / kBarSeconds;
        _slider->SetValue(std::lerp(_slider->Value(), target, std::min(t, 1.0f)));
        co_await NextFrame();
    }
    if (_countProcessInit >= _fullValue)
        co_await ContinueToMainMenu();
}

Routine SplashScene::ContinueToMainMenu()
{
    co_await TellDataFolderLimits();
    co_await TellIfSettingsWereReset();
    if (IsConsentSettled()) {
        co_await AttManager::RequestAuthorizationTracking(true);
        ShowNewScene("MainMenu");
        co_return;
    }
    if (GameConfigs::ConsentUpdated())
        GameConfigs::SetConsentUpdated(false);
    GameConfigs::SetConsentFlowVersion(kCurrentConsentFlow);
    ShowNewScene("AgeGate");
}

void SplashScene::ShowNewScene(std::string scene)
{
    SceneController::instance()->ChangeScene(std::move(scene));
}

} // namespace zarnok
