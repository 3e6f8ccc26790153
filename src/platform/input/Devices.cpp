/*
 * Keeps the input devices and feeds them from SDL events. `Handle` sorts each event by type and
 * sets controls on the keyboard, mouse, touchscreen or the attached device with the event's id.
 * Presses come back through `controlChanged`, where `State` notes which device was used last.
 * Gamepads and joysticks come and go through `Attach` and `Detach`, which keep the list, the
 * current devices and the `deviceChanged` listeners in step. All of it shares the one `State`,
 * without a lock.
 */
#include "platform/input/Devices.h"

#include "platform/Log.h"
#include "platform/input/Layouts.h"

#include <SDL.h>

#include <map>

namespace zarnok::devices {
namespace {

using namespace layouts;

/// A gamepad or joystick that is plugged in.
struct Attached {
    InputDevice device;
    // Just one of the two handles is set, according to the device's kind. Each closes itself when
    // the entry goes.
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> gamepad{nullptr, SDL_GameControllerClose};
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> joystick{nullptr, SDL_JoystickClose};
};

struct State {
    State()
    {
        controlChanged.Add(nullptr, [this](const InputDevice& device, int control) {
            // Releases are ignored, so letting go of a key does not take the lead back from a
            // device pressed since.
            if (device.IsPressed(control)) {
                lastUsedKind = device.Kind();
                MakeCurrent(device);
            }
        });
    }

    void MakeCurrent(const InputDevice& device)
    {
        if (device.Kind() == DeviceKind::Gamepad)
            currentGamepad = &device;
        if (device.Kind() == DeviceKind::Joystick)
            currentJoystick = &device;
        // Otherwise a joystick that is merely plugged in would keep the on-screen controls from ever being used.
        if (!device.IsNative())
            currentJoystick = nullptr;
    }

    InputDevice keyboard{DeviceKind::Keyboard, "Keyboard", SDL_NUM_SCANCODES};
    InputDevice mouse{DeviceKind::Mouse, "Mouse", kMouseControlCount};
    InputDevice touchscreen{DeviceKind::Touchscreen, "Touchscreen", kTouchPress + 1};
    InputDevice virtualGamepad{DeviceKind::Gamepad, "On-screen controls", kGamepadControlCount, false};
    // Points into this object and into `attached`, so the state must not be copied or moved.
    std::vector<InputDevice*> all{&keyboard, &mouse, &touchscreen, &virtualGamepad};
    // A map, because its entries keep their addresses while others come and go; `all` and the
    // current pointers rely on that.
    std::map<SDL_JoystickID, Attached> attached;

    // Never null: it falls back to the on-screen controls, so `CurrentGamepad` can return a
    // reference.
    const InputDevice* currentGamepad = &virtualGamepad;
    const InputDevice* currentJoystick = nullptr;
    DeviceKind lastUsedKind = DeviceKind::Touchscreen;
    // How many fingers are down at the moment.
    int fingers = 0;
    bool typing = false;
    // Whether `Close` owes SDL a call to stop the subsystem.
    bool open = false;
};

State& state()
{
    static State instance;
    return instance;
}

void Attach(int index)
{
    // The index is only a place in SDL's present list. Later events name the device by its
    // instance id, so that is the key. A negative id means that the device could not be found.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    if (id < 0 || state().attached.contains(id))
        return;

    const bool isGamepad = SDL_IsGameController(index);
    const char* name = isGamepad ? SDL_GameControllerNameForIndex(index) : SDL_JoystickNameForIndex(index);
    Attached entry{{isGamepad ? DeviceKind::Gamepad : DeviceKind::Joystick, name ? name : "Unknown",
                    isGamepad ? kGamepadControlCount : kJoystickControlCount}};
    if (isGamepad)
        entry.gamepad.reset(SDL_GameControllerOpen(index));
    else
        entry.joystick.reset(SDL_JoystickOpen(index));
    if (!entry.gamepad && !entry.joystick) {
        Warn("cannot open \"{}\": {}", entry.device.Name(), SDL_GetError());
        return;
    }

    // The pointer is taken only now, from the entry's final place in the map; the local one has
    // been moved from.
    InputDevice& device = state().attached.emplace(id, std::move(entry)).first->second.device;
    state().all.push_back(&device);
    state().MakeCurrent(device);
    // Comes last, so that listeners find the device already listed and current.
    deviceChanged(device, DeviceChange::Added);
}

void Detach(SDL_JoystickID id)
{
    State& s = state();
    // Takes the entry out of the map without destroying it. The device lives to the end of this
    // function, long enough for the comparisons and the listeners below.
    auto entry = s.attached.extract(id);
    if (!entry)
        return;
    InputDevice& device = entry.mapped().device;
    device.ReleaseAll();
    std::erase(s.all, &device);

    if (s.currentGamepad == &device || s.currentJoystick == &device) {
        // Starts from the on-screen controls, then lets each remaining device take over in the
        // order of ids. With gamepads 3 and 5 left, 5 ends up current.
        s.MakeCurrent(s.virtualGamepad);
        for (const auto& [otherId, other] : s.attached)
            s.MakeCurrent(other.device);
    }
    deviceChanged(device, DeviceChange::Removed);
}

/// SDL reports a gamepad twice, the second time as a joystick; asking for one kind drops the other report.
InputDevice* Find(SDL_JoystickID id, DeviceKind kind)
{
    const auto found = state().attached.find(id);
    return found != state().attached.end() && found->second.device.Kind() == kind ? &found->second.device : nullptr;
}

float Normalised(Sint16 axis)
{
    // The range is lopsided: -32768 / 32767 falls just below -1, and the maximum brings it back.
    return std::max(-1.0f, static_cast<float>(axis) / SDL_JOYSTICK_AXIS_MAX);
}

void SetAxis(InputDevice& device, int stick, bool vertical, Sint16 axis)
{
    const float value = Normalised(axis);
    // One axis drives two opposite controls, each from 0 to 1. SDL's vertical axis grows
    // downwards, so -16384 gives up about 0.5 and down 0. Both are set each time, so a stick flung
    // across the middle lets go of the other side.
    device.Set(stick + (vertical ? kUp : kLeft), std::max(0.0f, -value));
    device.Set(stick + (vertical ? kDown : kRight), std::max(0.0f, value));
}

void HandleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Scancode key = event.keysym.scancode;
    const bool down = event.type == SDL_KEYDOWN;
    // SDL's scancodes run from A to Z, then 1 to 9, then 0, so this one range holds all letters
    // and digits.
    const bool isText = (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_0) || key == SDL_SCANCODE_SPACE;
    // While the player types, only presses of text keys are dropped. Releases still pass, or a key
    // held since before the typing would stay down.
    if (!event.repeat && key < SDL_NUM_SCANCODES && !(down && isText && state().typing))
        state().keyboard.Set(key, down);
}

void HandleGamepadAxis(const SDL_ControllerAxisEvent& event)
{
    InputDevice* pad = Find(event.which, DeviceKind::Gamepad);
    if (!pad)
        return;
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        return SetAxis(*pad, kLeftStick, event.axis == SDL_CONTROLLER_AXIS_LEFTY, event.value);
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return SetAxis(*pad, kRightStick, event.axis == SDL_CONTROLLER_AXIS_RIGHTY, event.value);
    // A trigger rests at 0 and does not go negative, so one control is enough.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return pad->Set(kLeftTrigger, Normalised(event.value));
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return pad->Set(kRightTrigger, Normalised(event.value));
    default:
        break;
    }
}

void HandleHat(const SDL_JoyHatEvent& event)
{
    InputDevice* joystick = Find(event.which, DeviceKind::Joystick);
    if (!joystick || event.hat != 0)
        return;
    // The value holds one bit for each direction, two of them on a diagonal. Setting all four each
    // time also releases those that the hat has left.
    joystick->Set(kJoystickHat + kUp, (event.value & SDL_HAT_UP) != 0);
    joystick->Set(kJoystickHat + kDown, (event.value & SDL_HAT_DOWN) != 0);
    joystick->Set(kJoystickHat + kLeft, (event.value & SDL_HAT_LEFT) != 0);
    joystick->Set(kJoystickHat + kRight, (event.value & SDL_HAT_RIGHT) != 0);
}

} // namespace

void Open()
{
    if (state().open)
        return;
    // The devices that are already there arrive as events, like those plugged in later.
    state().open = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // The other devices work without the subsystem, and a later call tries again.
    if (!state().open)
        Warn("gamepads are unavailable: {}", SDL_GetError());
}

void Close()
{
    // `Detach` removes the entry, so the loop takes the first one each time. This must come before
    // the subsystem stops, while the handles can still be closed.
    while (!state().attached.empty())
        Detach(state().attached.begin()->first);
    if (std::exchange(state().open, false))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void BeginFrame()
{
    for (InputDevice* device : state().all)
        device->FinishDeferredReleases();
}

void Handle(const SDL_Event& event)
{
    State& s = state();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return HandleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes from touches are dropped, as the finger events report the
        // same touch.
        if (event.button.button < kMouseControlCount && event.button.which != SDL_TOUCH_MOUSEID)
            s.mouse.Set(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
        // The press lasts until the last finger lifts: after two down and one up, the count is 1
        // and the screen is still touched. A stray lift cannot push it below zero.
        s.fingers = std::max(0, s.fingers + (event.type == SDL_FINGERDOWN ? 1 : -1));
        return s.touchscreen.Set(kTouchPress, s.fingers > 0);
    case SDL_JOYDEVICEADDED:
        // Here `which` is an index into SDL's list; on removal it is the instance id.
        return Attach(event.jdevice.which);
    case SDL_JOYDEVICEREMOVED:
        return Detach(event.jdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (InputDevice* pad = Find(event.cbutton.which, DeviceKind::Gamepad);
            pad && event.cbutton.button < kGamepadButtonCount)
            pad->Set(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    case SDL_CONTROLLERAXISMOTION:
        return HandleGamepadAxis(event.caxis);
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (InputDevice* joystick = Find(event.jbutton.which, DeviceKind::Joystick);
            joystick && event.jbutton.button < kJoystickButtonCount)
            joystick->Set(event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
        return;
    case SDL_JOYAXISMOTION:
        // Axes 0 and 1 are the stick's horizontal and vertical; further ones are ignored.
        if (InputDevice* joystick = Find(event.jaxis.which, DeviceKind::Joystick); joystick && event.jaxis.axis < 2)
            SetAxis(*joystick, kJoystickStick, event.jaxis.axis == 1, event.jaxis.value);
        return;
    case SDL_JOYHATMOTION:
        return HandleHat(event.jhat);
    default:
        return;
    }
}

std::span<InputDevice* const> All()
{
    // A view of the live list: plugging a device in or out may invalidate it, so do not keep it.
    return state().all;
}

const InputDevice& CurrentGamepad()
{
    return *state().currentGamepad;
}

const InputDevice* CurrentJoystick()
{
    return state().currentJoystick;
}

DeviceKind LastUsedKind()
{
    return state().lastUsedKind;
}

bool IsTouchPressed()
{
    // The left mouse button counts as a touch.
    return state().touchscreen.IsPressed(kTouchPress) || state().mouse.IsPressed(SDL_BUTTON_LEFT);
}

InputDevice& VirtualGamepad()
{
    return state().virtualGamepad;
}

void SetTyping(bool typing)
{
    state().typing = typing;
}

void Rumble(std::chrono::milliseconds duration, float strength)
{
    // Clamped first, since a value beyond 16 bits would not survive the cast. A strength of 0.5
    // becomes 32767.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * SDL_MAX_UINT16);
    // Every attached gamepad shakes, not only the current one, with both motors at the same level.
    for (const auto& [id, entry] : state().attached)
        if (entry.gamepad)
            SDL_GameControllerRumble(entry.gamepad.get(), level, level, static_cast<Uint32>(duration.count()));
}

} // namespace zarnok::devices
