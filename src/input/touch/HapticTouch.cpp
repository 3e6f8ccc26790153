/*
 * Keeps the vibration mode in two places: the preferences, and a value for this run that wins once
 * it is set.
 */
#include "input/touch/HapticTouch.h"

#include "frame/localization/MyLocalizationManager.h"
#include "platform/input/Devices.h"
#include "platform/storage/Prefs.h"

namespace zarnok {
namespace {

constexpr std::string_view kModeKey = "KEY_VIBRATION_MODE";

std::optional<HapticTouch::Mode> chosen;

} // namespace

HapticTouch::Mode HapticTouch::mode()
{
    return chosen ? *chosen : SavedMode();
}

HapticTouch::Mode HapticTouch::SavedMode()
{
    // A stored number outside the enum moves to its nearest end, so 7 counts as STRONG and -1 as
    // OFF.
    return static_cast<Mode>(std::clamp<int>(prefs::GetInt(kModeKey), OFF, STRONG));
}

bool HapticTouch::SaveVibrationSetting(Mode mode)
{
    if (!files::Done(prefs::CommitInt(kModeKey, mode)))
        return false;
    chosen = mode;
    return true;
}

void HapticTouch::SetTemporaryVibrationMode(Mode tempMode)
{
    chosen = tempMode;
}

void HapticTouch::SwitchMode()
{
    // Goes on from the mode in force, even a temporary one. STRONG gives (2 + 1) % 3, which is
    // OFF.
    SaveVibrationSetting(static_cast<Mode>((mode() + 1) % (STRONG + 1)));
}

std::string HapticTouch::ModeName(Mode named)
{
    constexpr const char* kKeys[] = {"_HAPTIC_OFF", "_HAPTIC_WEAK", "_HAPTIC_STRONG"};
    return LoadKey(kKeys[named]);
}

void HapticTouch::Vibrate()
{
    // The two modes differ only in length, 10 ms against 20.
    if (mode() != OFF)
        devices::Rumble(std::chrono::milliseconds(mode() == WEAK ? 10 : 20), 1);
}

} // namespace zarnok
