/*
 * Rebuilds the local player's keys from the pad and Enter, and reports them when they differ from
 * the last report. Update first settles the input mode, then masks presses meant for something
 * that covers the game, clears the keys and fills them from the action buttons and the D-pad. What
 * an action button means comes from _actions, which is refilled when the mode changes. START waits
 * for the release, since a long hold opens the pause menu instead.
 */
#include "input/GameInputController.h"

#include "emulator/CorvaneManager.h"
#include "emulator/DialogRewind.h"
#include "emulator/PlayGameScene.h"
#include "input/PlayControllerEvents.h"
#include "input/dialogs/DialogControllerMapping.h"
#include "input/gamepad/ActiveController.h"
#include "input/gamepad/ControllerConfig.h"
#include "input/touch/TouchControlManager.h"
#include "menus/tutorial/TutorialFlow.h"
#include "platform/codec/Strings.h"
#include "platform/input/Devices.h"
#include "platform/scene/World.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {
namespace {

constexpr float kBackLockAfterRewind = 0.3f;

const PlayControllerEvents& Pad()
{
    return *PlayControllerEvents::Instance();
}

/// A real pad is in the player's hands, but the mode has not followed yet.
bool IsPadTakingOver()
{
    return GameInputController::IsTouchMode() && !TouchControlManager::IsUseTouchControl();
}

/// Makes the labels those of the pad in use.
void FollowCurrentDevice()
{
    const InputDevice* joystick = devices::CurrentJoystick();
    const InputDevice& gamepad = devices::CurrentGamepad();
    // With both connected, the joystick wins only if it was used last or the gamepad is not
    // native.
    const bool useJoystick = joystick && (!gamepad.IsNative() || devices::LastUsedKind() == DeviceKind::Joystick);
    const InputDevice& device = useJoystick ? *joystick : gamepad;

    ControllerConfig& config = ControllerConfig::Instance();
    // A device that is not native leaves the configured controller as it is.
    if (config.CurrentController().deviceName != device.Name() && device.IsNative())
        config.SetController(device.Name());
}

} // namespace

void GameInputController::Awake()
{
    CorvaneMonoSingleton::Awake();
    _enterKey.Enable();
    InitDefaultMapping();
    SetEnabled(false);
}

void GameInputController::OnEnable()
{
    isEnableUpdate = true;
    if (!ActiveController::isInMappingMode)
        ActiveController::LoadMappingData();
    EnableControlSchemeToBeUsed();
    // The call above fills the table only when the mode changes, so a start in touch mode would
    // leave every action at NONE without this one.
    SetButtonMapping(IsTouchMode());
    // The flag outlives a disable, so enabling again does not subscribe twice.
    if (!std::exchange(_watchesDevices, true))
        devices::deviceChanged.Add(this, &GameInputController::OnDeviceChange);
}

void GameInputController::SetCBInputHasChange(OnInputChange cBInputHasChange)
{
    onInputChange = std::move(cBInputHasChange);
    // With nothing counted as reported, a new callback hears at the next update of keys that are
    // already held.
    pre_keys = {};
}

// Any change to the configured controller other than its arrival falls back to touch; other
// devices matter only when they are added.
void GameInputController::OnDeviceChange(const InputDevice& device, DeviceChange change)
{
    if (change == DeviceChange::Added)
        EnableControlSchemeToBeUsed();
    else if (device.Name() == ControllerConfig::Instance().CurrentController().deviceName)
        EnableControlSchemeToBeUsed(true);
}

void GameInputController::EnableControlSchemeToBeUsed(bool isForceEnableTouch)
{
    const bool touch = isForceEnableTouch || TouchControlManager::IsUseTouchControl();
    if (touch != IsTouchMode() || isForceEnableTouch) {
        currentInputMode = touch ? InputMode::TOUCH : InputMode::HANDHELD;
        TouchControlManager::SetControlEnabled(touch);
        SetButtonMapping(touch);
    }
    if (!touch)
        FollowCurrentDevice();
}

void GameInputController::SetButtonMapping(bool isUseDefaultMapping)
{
    // Entries follow the order of kActionButtons: by default A gives BTN_C, L1 gives BTN_C1 and R2
    // gives BTN_REWIND.
    if (isUseDefaultMapping)
        _actions = {BTN_C, BTN_B, BTN_A, BTN_START, BTN_C1, BTN_C3, BTN_C2, BTN_REWIND};
    else
        std::ranges::transform(kActionButtons, _actions.begin(), MapControllerKeyToOmbrelKey, &ActionButton::name);
}

// The first entry whose primary or secondary name contains the key and whose code is in kCodes
// decides; if there is none, the button stays unbound.
GameInputController::BUTTON GameInputController::MapControllerKeyToOmbrelKey(std::string_view controllerKey)
{
    constexpr std::pair<std::string_view, BUTTON> kCodes[] = {
        {"BTN_A", BTN_A}, {"BTN_B", BTN_B}, {"BTN_C", BTN_C},         {"BTN_X", BTN_X},
        {"BTN_Y", BTN_Y}, {"BTN_Z", BTN_Z}, {"BTN_START", BTN_START}, {"BTN_REWIND", BTN_REWIND}};

    for (const ButtonMapping::Entry& entry : ActiveController::mappingData.Entries()) {
        if (!strings::Contains(entry.Name(ButtonMapping::kPrimary), controllerKey) &&
            !strings::Contains(entry.Name(ButtonMapping::kSecondary), controllerKey))
            continue;
        for (const auto& [code, action] : kCodes)
            if (entry.code == code)
                return action;
    }
    return NONE;
}

void GameInputController::Update()
{
    // With updates off, nothing further down would notice a pad, so its press is looked for here.
    // With them on, the switch to the pad comes after the keys are read.
    if (!isEnableUpdate && IsTouchMode() && Pad().anyKeyDown())
        EnableControlSchemeToBeUsed();
    else if (!IsTouchMode() && devices::IsTouchPressed())
        EnableControlSchemeToBeUsed(true);
    FollowCover();
    if (!isEnableUpdate)
        return;

    mIsPlayerAction = false;
    ClearInput();
    UpdateActionButtons();
    UpdateDPad();

    if (mIsPlayerAction) {
        // These keys were made with the touch table, so they are not reported.
        if (IsPadTakingOver())
            return EnableControlSchemeToBeUsed();
        if (auto* analytics = AnalyticsManager::instance())
            analytics->OnPlayerAction();
    }
    if (onInputChange && keys[0] != pre_keys) {
        pre_keys = keys[0];
        onInputChange();
    }
}

void GameInputController::UpdateActionButtons()
{
    bool isStartHeld = false;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        const bool held = IsHeld(kActionButtons[i].flag);
        if (held)
            ApplyControllerButtonAction(kActionButtons[i].flag, _actions[i]);
        // Several buttons may carry START, so it counts as released only when neither they nor
        // Enter hold it.
        isStartHeld |= held && _actions[i] == BTN_START;
    }
    // Keyboard players expect Enter to be a console's START; in menus and dialogs it still presses the button.
    const InputAction& enter = *_enterKey.begin();
    if (enter.IsPressed() && !_isEnterCovered && IsGameInFront() && !isKeyBindingEnabled) {
        mIsPlayerAction = true;
        // If a pad button holds START too, it has already added this frame's time.
        if (!isStartHeld)
            HoldStart(enter.WasPerformedThisFrame());
        isStartHeld = true;
    }
    if (!isStartHeld)
        ReleaseStart();
}

bool GameInputController::IsGameInFront() const
{
    const auto* hints = TutorialFlow::instance();
    return mPlayGameScene && !mPlayGameScene->GetCurrentDialog() && !(hints && hints->InTutorial());
}

// The press that closes a hint or a dialog arrives while it still covers the game, whichever updates first.
void GameInputController::FollowCover()
{
    const GamepadButton held = Pad().Held();
    const bool enterHeld = _enterKey.begin()->IsPressed();
    // This uses last frame's answer: if B closes a dialog, B is still masked here, and stays
    // masked until it is let go.
    if (!_wasGameInFront) {
        _coveredButtons = _coveredButtons | held;
        _isEnterCovered |= enterHeld;
    }
    // Keeps only the masked buttons that are still held: A and B masked (3) with B and X held (6)
    // leaves B (2).
    _coveredButtons = Without(_coveredButtons, Without(GamepadButton::All, held));
    _isEnterCovered &= enterHeld;
    _wasGameInFront = IsGameInFront();
}

bool GameInputController::IsHeld(GamepadButton button) const
{
    // A button being remapped is the one the player presses in the remapping dialog.
    return Pad().isKeyDown(button) && (isKeyBindingEnabled || !HasAny(_coveredButtons, button));
}

void GameInputController::UpdateDPad()
{
    constexpr std::pair<GamepadButton, BUTTON> kDirections[] = {{GamepadButton::DPadLeft, BTN_LEFT},
                                                                {GamepadButton::DPadRight, BTN_RIGHT},
                                                                {GamepadButton::DPadUp, BTN_UP},
                                                                {GamepadButton::DPadDown, BTN_DOWN}};
    // Directions are fixed: they bypass _actions, and the remap as well.
    for (const auto& [button, key] : kDirections) {
        if (IsHeld(button)) {
            mIsPlayerAction = true;
            Press(key);
        }
    }
}

void GameInputController::ApplyControllerButtonAction(GamepadButton button, BUTTON action)
{
    if (isKeyBindingEnabled) {
        // The keys stand for pad buttons in play, but the remap asks for a button of the pad itself.
        if (Pad().isKeyDownOnPad(button))
            CaptureForRemap(button);
        return;
    }
    if (action == NONE)
        return;

    mIsPlayerAction = true;
    const bool freshPress = Pad().isDownThisFrame(button);
    if (action == BTN_START) {
        HoldStart(freshPress);
    } else if (action == BTN_REWIND && freshPress && TouchControlManager::CanShowControl()) {
        RequestRewind();
    } else if (action >= BTN_C1) {
        // Only the combinations get here, as NONE has returned above. Their values, 13 to 15, lie
        // outside the 13-key buffer, so each becomes two keys: BTN_C1 gives B and C, BTN_C2 gives
        // A and B, BTN_C3 gives A and C.
        Press(action == BTN_C1 ? BTN_B : BTN_A);
        Press(action == BTN_C2 ? BTN_B : BTN_C);
    } else if (corvaneManager && !corvaneManager->IsPauseGame()) {
        Press(action);
    }
}

// One button is both the console's START and the way to the pause menu, so START can only be sent on release.
void GameInputController::HoldStart(bool freshPress)
{
    if (IsPadTakingOver())
        return;
    canPauseInGame |= freshPress;
    mMenuPressTimes += Clock::DeltaTime();
    // At 60 frames a second the 40th frame passes the threshold, as 40 / 60 is 0.667.
    if (mMenuPressTimes < BACK_MENU_PRESS_THRESHOLD)
        return;

    mMenuPressTimes = 0;
    if (mPlayGameScene) {
        mPlayGameScene->OnPauseButtonClicked();
        canPauseInGame = false;
    }
}

void GameInputController::ReleaseStart()
{
    // Both exchanges clear what they read, so START is set for one update and the next ClearInput
    // ends it. A fresh press of 0.2 seconds sends it; a hold that opened the pause menu does not.
    if (std::exchange(mMenuPressTimes, 0) > 0 && std::exchange(canPauseInGame, false))
        Press(BTN_START);
}

void GameInputController::RequestRewind()
{
    if (CorvaneManager::IsInMultiplayerMode() || IsPadTakingOver())
        return;
    isLockCheckUIControl = true;
    CallAfter(kBackLockAfterRewind, [this] { ReleaseCheckUiControl(); });
    if (auto* rewind = World::Find<DialogRewind>())
        rewind->OnRewindButtonClicked();
    // The caller found that the controls could be shown; if that has changed since, a START press
    // still under way is given up.
    if (!TouchControlManager::CanShowControl())
        canPauseInGame = false;
}

void GameInputController::CaptureForRemap(GamepadButton button)
{
    constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
        {"Square", "X"}, {"Triangle", "Y"}, {"Circle", "B"}, {"Cross", "A"}};

    FollowCurrentDevice();
    std::string name = ActiveController::GetButtonNameFromID(static_cast<int>(button));
    // The dialog gets letters, so a button named "Cross" is passed on as "A".
    for (const auto& [symbol, letter] : kSymbols)
        if (name == symbol)
            name = letter;
    if (dialogControllerMapping)
        dialogControllerMapping->ApplyNewControllerButton(name);
    // Otherwise the same hold would be captured again on the next frame; OnEnable turns updates
    // back on.
    isEnableUpdate = false;
}

} // namespace zarnok
