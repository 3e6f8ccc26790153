#pragma once

#include <string>

namespace zarnok {

/// The short vibration that the layout editor gives when a control is touched. It goes to a gamepad's rumble.
class HapticTouch {
public:
    enum Mode { OFF, WEAK, STRONG };

    /// The mode in force: the saved one until another is set.
    static Mode mode();
    static Mode SavedMode();
    /// False, and the mode as it was, when it cannot be stored.
    static bool SaveVibrationSetting(Mode mode);
    /// In force for the rest of the run, but not saved.
    static void SetTemporaryVibrationMode(Mode tempMode);
    /// Saves the next mode, going round.
    static void SwitchMode();
    /// In the player's language.
    static std::string ModeName(Mode named = mode());

    static void Vibrate();
};

} // namespace zarnok
