/*
 * Holds the static switches behind the on-screen controls and tells a real pad from a phone's
 * built-in one. Enabling raises OnSetup and empties it, so later enablings do nothing until
 * something subscribes again.
 */
#include "input/touch/TouchControlManager.h"

#include "platform/input/Devices.h"

namespace zarnok {

void TouchControlManager::SetControlEnabled(bool enabled)
{
    if (enabled && !canShowControl)
        return;
    controlEnabled = enabled;
    OnButtonLayoutStatusChanged(enabled);
}

bool TouchControlManager::IsUseTouchControl()
{
    // Some phones list their own keys and sensors as a joystick of this name.
    constexpr std::string_view kBuiltIn = "androidjoystick";
    const auto lowerCase = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };

    const InputDevice* joystick = devices::CurrentJoystick();
    // Matched anywhere in the name, whatever its case.
    const bool realJoystick = joystick && std::ranges::search(joystick->Name(), kBuiltIn, {}, lowerCase).empty();
    return !devices::CurrentGamepad().IsNative() && !realJoystick;
}

void TouchControlManager::OnEnable()
{
    if (!OnSetup.HasListeners())
        return;
    // Set directly, so neither canShowControl nor the layout event takes part.
    controlEnabled = true;
    OnSetup();
    OnSetup.Clear();
}

} // namespace zarnok
