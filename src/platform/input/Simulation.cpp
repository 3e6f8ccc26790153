/*
 * Feeds made-up input to SDL in two ways. Touches, keys, text and window changes are pushed
 * straight into SDL's event queue, while gamepad input sets the state of a virtual joystick, from
 * which SDL makes the events itself. The joystick handle is shared by the gamepad functions, so a
 * pad must be plugged in before its controls are set.
 */
#include "platform/input/Simulation.h"

#include "platform/graphics/Screen.h"

#include <SDL.h>

#include <array>

namespace zarnok::simulation {
namespace {

// `index` is a button number when `pressed` is zero and an axis number otherwise. That is why an
// axis entry needs a `pressed` value other than zero.
struct PadControl {
    std::string_view name;
    int index;
    /// Both zero for a button.
    Sint16 pressed = 0;
    Sint16 released = 0;
};

constexpr Sint16 kLow = SDL_JOYSTICK_AXIS_MIN;
constexpr Sint16 kHigh = SDL_JOYSTICK_AXIS_MAX;

// SDL's vertical axes grow downwards, so up is the low end. Opposite directions share one axis:
// releasing "leftStick/up" centres it even if "leftStick/down" was set last.
constexpr auto kPadControls = std::to_array<PadControl>({
    {"buttonSouth", SDL_CONTROLLER_BUTTON_A},
    {"buttonEast", SDL_CONTROLLER_BUTTON_B},
    {"buttonWest", SDL_CONTROLLER_BUTTON_X},
    {"buttonNorth", SDL_CONTROLLER_BUTTON_Y},
    {"select", SDL_CONTROLLER_BUTTON_BACK},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"leftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"dpad/up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"dpad/down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"dpad/left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"dpad/right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"leftStick/up", SDL_CONTROLLER_AXIS_LEFTY, kLow},
    {"leftStick/down", SDL_CONTROLLER_AXIS_LEFTY, kHigh},
    {"leftStick/left", SDL_CONTROLLER_AXIS_LEFTX, kLow},
    {"leftStick/right", SDL_CONTROLLER_AXIS_LEFTX, kHigh},
    {"leftTrigger", SDL_CONTROLLER_AXIS_TRIGGERLEFT, kHigh, kLow},
    {"rightTrigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kHigh, kLow},
});

// Owned here, and null while no pad is plugged in.
SDL_Joystick* pad = nullptr;

void Push(SDL_Event event)
{
    // SDL copies the event into its queue, so the address of a local is enough.
    SDL_PushEvent(&event);
}

} // namespace

void UseNoRealDevices()
{
    // SDL reads these when its video and audio start, so later changes would have no effect on
    // them. The last argument replaces a value that is already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without this, SDL drops joystick presses while none of its windows has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL would turn a time-out's SIGTERM into a polite request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void Touch(int finger, Phase phase, Vec2 screenPoint)
{
    // In the order of `Phase`, whose value is the index.
    constexpr std::array<Uint32, 3> kTypes{SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    // SDL wants fractions of the window with y running down, while `screenPoint` has y running up.
    // On a 1000 by 500 screen, (250, 400) becomes x = 0.25 and y = 1 - 0.8 = 0.2.
    const Vec2 share = screenPoint / screen::Size();
    Push({.tfinger = {.type = kTypes[static_cast<std::size_t>(phase)],
                      .fingerId = finger,
                      .x = share.x,
                      .y = 1 - share.y,
                      .pressure = 1}});
}

Status SetKey(const std::string& name, bool down)
{
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN)
        return Error{"there is no such key"};
    Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                  .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                  .keysym = {.scancode = code, .sym = SDL_GetKeyFromScancode(code)}}});
    return Ok;
}

void TypeKey(std::string_view character, bool down)
{
    // A letter such as "ж" takes two bytes in UTF-8, so it leaves `first` at zero and no key event
    // is pushed.
    const char first = character.size() == 1 ? character.front() : '\0';
    const bool shifted = first >= 'A' && first <= 'Z';
    // Keycodes for letters are lower case: "K" is sent as the key "k" with the left Shift
    // modifier, without a separate event for Shift itself.
    const auto keycode = static_cast<SDL_Keycode>(shifted ? first - 'A' + 'a' : first);
    const SDL_Scancode code = first >= ' ' ? SDL_GetScancodeFromKey(keycode) : SDL_SCANCODE_UNKNOWN;
    if (code != SDL_SCANCODE_UNKNOWN)
        Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                      .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                      .keysym = {.scancode = code,
                                 .sym = keycode,
                                 .mod = static_cast<Uint16>(shifted ? KMOD_LSHIFT : KMOD_NONE)}}});
    if (!down)
        return;
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // Text too long for the event's buffer is cut between characters, not inside one.
    SDL_utf8strlcpy(event.text.text, std::string(character).c_str(), sizeof event.text.text);
    Push(event);
}

void SetMinimised(bool minimised)
{
    constexpr std::array<Uint8, 2> kLeaving{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED};
    constexpr std::array<Uint8, 2> kReturning{SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED};
    for (const Uint8 what : minimised ? kLeaving : kReturning)
        Push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

Status PlugGamepad(const std::string& name)
{
    UnplugGamepad();
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1,
                                              .name = name.c_str()};
    // A failed attach returns -1, which cannot be opened, so the null check below covers both
    // steps.
    pad = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    if (!pad)
        return Error{SDL_GetError()};
    // A trigger rests at the low end of its axis. Left at zero, the middle, it would read as about
    // half pulled.
    for (const PadControl& control : kPadControls)
        if (control.released != 0)
            SDL_JoystickSetVirtualAxis(pad, control.index, control.released);
    return Ok;
}

void UnplugGamepad()
{
    if (!pad)
        return;
    // Detaching needs a device index, and indices shift as devices come and go. The instance id
    // stays the same, so it is read before the handle is closed and then searched for.
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(std::exchange(pad, nullptr));
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) == id)
            SDL_JoystickDetachVirtual(index);
}

bool HasGamepad()
{
    return pad != nullptr;
}

Status SetGamepadControl(const std::string& name, bool down)
{
    const auto* control = std::ranges::find(kPadControls, name, &PadControl::name);
    if (control == kPadControls.end())
        return Error{"the gamepad has no such control"};
    // "leftTrigger" goes to the high end and back to the low end; "leftStick/up" goes to the low
    // end and back to zero.
    const int failed =
        control->pressed == 0
            ? SDL_JoystickSetVirtualButton(pad, control->index, down ? SDL_PRESSED : SDL_RELEASED)
            : SDL_JoystickSetVirtualAxis(pad, control->index, down ? control->pressed : control->released);
    return failed != 0 ? Error{SDL_GetError()} : Status(Ok);
}

} // namespace zarnok::simulation
