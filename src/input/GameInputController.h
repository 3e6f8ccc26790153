#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "input/GamepadButton.h"
#include "platform/input/InputActions.h"

#include <array>
#include <map>

namespace zarnok {

class CorvaneManager;
class DialogControllerMapping;
class InputDevice;
class PlayGameScene;
enum class DeviceChange;

/// Turns the pad's buttons into the console's keys once a frame, and decides whether touch or a gamepad is in use.
/// It starts switched off; the screens switch it on.
class GameInputController final : public CorvaneMonoSingleton<GameInputController> {
public:
    /// Up to `BTN_REWIND`, the index of a key in a `KeyBuffer`.
    enum BUTTON : std::uint8_t {
        BTN_A,
        BTN_B,
        BTN_C,
        BTN_X,
        BTN_Y,
        BTN_Z,
        BTN_START,
        BTN_MODE,
        BTN_UP,
        BTN_DOWN,
        BTN_LEFT,
        BTN_RIGHT,
        BTN_REWIND,
        BTN_C1, ///< B and C together.
        BTN_C2, ///< A and B together.
        BTN_C3, ///< A and C together.
        NONE,
    };
    enum class InputMode { TOUCH, HANDHELD };

    static constexpr int NUM_KEYS = 13;
    /// Seconds for which START must be held to open the pause menu.
    static constexpr float BACK_MENU_PRESS_THRESHOLD = 0.66f;

    /// 1 for each key that is pressed, else 0.
    using KeyBuffer = std::array<std::uint8_t, NUM_KEYS>;
    using OnInputChange = std::function<void()>;

    static inline InputMode currentInputMode = InputMode::TOUCH;
    static bool IsTouchMode() { return currentInputMode == InputMode::TOUCH; }

    /// While false the buffers keep their contents, and only the input mode is watched.
    bool isEnableUpdate = true;
    /// A pressed pad button goes to `dialogControllerMapping` in place of the game.
    bool isKeyBindingEnabled = false;
    /// True for a moment after the rewind button, which may also be the one that means "back".
    bool isLockCheckUIControl = false;
    Ref<DialogControllerMapping> dialogControllerMapping;
    Ref<PlayGameScene> mPlayGameScene;

    /// The local player's buffer, then the second player's, which is never written here.
    const std::array<KeyBuffer, 2>& PlayerKeys() const { return keys; }
    /// Called within the frame in which the local player's keys change.
    void SetCBInputHasChange(OnInputChange cBInputHasChange);
    void SetCorvaneManager(Ref<CorvaneManager> runtime) { corvaneManager = std::move(runtime); }
    /// Loads the fixed table that the on-screen controls need, or else the player's own mapping.
    void SetButtonMapping(bool isUseDefaultMapping = false);

    // The table of the older control-settings window. Play does not read it.
    void InitDefaultMapping();
    const std::map<GamepadButton, BUTTON>& MapKey() const { return _mapAction; }
    void SwapButton(GamepadButton btnA, GamepadButton btnB);
    static std::string_view GetNameBtn(BUTTON btn);
    std::string_view GetNameBtnByCtrlType(GamepadButton type) const;
    void SaveInputSettings() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnDeviceChange(const InputDevice& device, DeviceChange change);
    void EnableControlSchemeToBeUsed(bool isForceEnableTouch = false);
    static BUTTON MapControllerKeyToOmbrelKey(std::string_view controllerKey);

    void ClearInput() { keys[0] = {}; }
    void FollowCover();
    bool IsHeld(GamepadButton button) const;
    void UpdateActionButtons();
    void UpdateDPad();
    void ApplyControllerButtonAction(GamepadButton button, BUTTON action);
    void HoldStart(bool freshPress);
    void ReleaseStart();
    /// The play scene with no dialog or hint over it.
    bool IsGameInFront() const;
    void RequestRewind();
    void ReleaseCheckUiControl() { isLockCheckUIControl = false; }
    void CaptureForRemap(GamepadButton button);
    void Press(BUTTON key) { keys[0][key] = 1; }

    std::array<KeyBuffer, 2> keys{};
    /// The keys that were reported last.
    KeyBuffer pre_keys{};
    OnInputChange onInputChange;
    Ref<CorvaneManager> corvaneManager;
    /// For each of `kActionButtons`.
    std::array<BUTTON, std::size(kActionButtons)> _actions{NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE};

    bool mIsPlayerAction = false;
    /// The press of START was seen, so its release may send the key.
    bool canPauseInGame = false;
    /// Seconds for which START has been held.
    float mMenuPressTimes = 0;
    bool _watchesDevices = false;
    /// Held since something covered the game: the press was meant for that, so the game ignores it until it ends.
    GamepadButton _coveredButtons = GamepadButton::None;
    bool _isEnterCovered = false;
    bool _wasGameInFront = false;
    InputActionAsset _enterKey{R"({"actions": [{"name": "Enter", "bindings": ["<Keyboard>/enter"]}]})"};

    std::map<GamepadButton, BUTTON> _mapAction;
};

} // namespace zarnok
