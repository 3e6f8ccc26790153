/*
 * Detects an updated version, loads the sound setting and decides when to offer a rating, keeping
 * all of this in prefs and in static fields that outlast a scene. Waking compares versions and
 * subscribes to the platform's failure signals, which become toasts. Starting then reads the sound
 * setting and the configuration. Features above the frame are reached only through hooks.
 */
#include "frame/GameManager.h"

#include "frame/FeatureHooks.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdvertisingIdentifier.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"

namespace zarnok {
namespace {

constexpr std::string_view soundPref = "SoundSetting";
constexpr std::string_view kHasRated = "HasRated";

/// Without trailing zeros, so that 1.2 and 1.2.0 compare equal.
std::vector<int> VersionNumbers(std::string_view version)
{
    // "1.2.0" becomes {1, 2}. The vectors compare number by number, so 1.10 is newer than 1.9,
    // which comparing text would get wrong. A part that is no number counts as 0.
    std::vector<int> numbers;
    for (const std::string& part : strings::Split(version, '.'))
        numbers.push_back(strings::ParseInt(part).value_or(0));
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

// `onDone` is taken by value, so it lives in the routine while the request is pending, after the
// caller has returned.
Routine AndroidRequestAdsIDIE(GameManager::Action onDone)
{
    Completion<std::string> identifier;
    sdk::Get<sdk::AdvertisingIdentifier>().Request(sdk::OnMainThread(identifier));
    const std::string answer = co_await identifier;
    if (onDone)
        onDone(answer);
}

} // namespace

void GameManager::Awake()
{
    CorvaneMonoSingleton::Awake();
    // The base may just have destroyed this object as a duplicate. Going on would subscribe it to
    // the signals as well.
    if (instance() != this)
        return;
    CheckForAppUpdate();
    hooks::Tell(hooks::loadControllerMapping);
    device::linkFailed.Add(this, &GameManager::OnLinkFailed);
    files::storedMaybeNotDurably.Add(this, &GameManager::OnStoredMaybeNotDurably);
}

// A phone always has a browser. A desktop may have none, and then a link would seem to do nothing at all.
void GameManager::OnLinkFailed()
{
    hooks::Tell(hooks::showToast, LoadKey("_TOAST_LINK_NOT_OPENED"), "warning");
}

// The change stands and the screen shows it, but a player who trusts it to outlast anything should know that it may
// not.
void GameManager::OnStoredMaybeNotDurably()
{
    hooks::Tell(hooks::showToast, LoadKey("_TOAST_STORED_NOT_DURABLE"), "warning");
}

void GameManager::Start()
{
    loadFilePath.clear();
    LoadSoundSetting();
    if (!GameConfigs::configLoaded)
        GameConfigs::LoadConfig();
}

void GameManager::CheckForAppUpdate()
{
    const std::string& version = device::App().version;
    // With nothing stored, 1.0.0 stands in: a first run of 1.2 counts as an update, one of 1.0
    // does not. An older version than the stored one changes nothing.
    if (VersionNumbers(version) <= VersionNumbers(prefs::GetString(GameConfigs::KEY_LAST_VERSION, "1.0.0")))
        return;
    prefs::SetString(GameConfigs::KEY_LAST_VERSION, version);
    HasJustBeenUpdated = true;
    HasShowedRateUsDialog = false;
    // Clearing these lets the new version ask again, even a player who has rated.
    for (const auto counter : {GameConfigs::KEY_EMAIL_SUBSCRIBE_COUNT, GameConfigs::KEY_RATE_US_COUNT, kHasRated})
        prefs::SetInt(counter, 0);
}

BaseGameScene* GameManager::CurrenetScene()
{
    // One scene is loaded at a time, so whichever of the three exists is the current one.
    return chooseGameScene || mainMenuScene || playGameScene ? SceneController::CurrentGameScene() : nullptr;
}

bool GameManager::SaveSoundSetting(bool enable)
{
    // Stored first, so that the setting in memory never gets ahead of a write that failed.
    if (!files::Done(prefs::CommitBool(soundPref, enable)))
        return false;
    soundSetting = enable;
    return true;
}

void GameManager::LoadSoundSetting()
{
    soundSetting = prefs::GetInt(soundPref, 1) == 1;
}

void GameManager::PlaySfx(SFX_ID id)
{
    if (auto* audio = AudioController::instance(); audio && soundSetting)
        audio->PlaySfx(id);
}

bool GameManager::ShouldShowRateUsDialog(RateUsPlacement placement)
{
    if (HasRated() || HasShowedRateUsDialog)
        return false;
    // Without the hook this is 0, and no rule below holds. At 3 opens only the cloud save offers a
    // rating; at 4 both placements do, if none was offered since the last update.
    const int opens = hooks::Ask(hooks::appOpenCount, 0);
    if (opens >= 4 && RateUsCount() == 0)
        return true;
    return placement == RateUsPlacement::CloudSave ? opens > 2 : opens == 2;
}

void GameManager::OpenAppStore_Review(const std::string&)
{
    // Going to the store counts as having rated. It is saved before the app loses the foreground,
    // where the system may end it.
    prefs::SetInt(kHasRated, 1);
    prefs::Save();
    device::OpenUrl("market://details?id=" + device::App().packageId);
}

bool GameManager::HasRated()
{
    return prefs::GetInt(kHasRated) > 0;
}

int GameManager::RateUsCount()
{
    return prefs::GetInt(GameConfigs::KEY_RATE_US_COUNT);
}

int GameManager::DialogSubscribeShownCount()
{
    return prefs::GetInt(GameConfigs::KEY_EMAIL_SUBSCRIBE_COUNT);
}

std::string GameManager::getIP()
{
    return device::OwnAddress();
}

void GameManager::AndroidOpenEmailApp(Action onDone)
{
    _openMailCorou.Stop();
    _openMailCorou = StartRoutine(AndroidRequestAdsIDIE(std::move(onDone)));
}

} // namespace zarnok
