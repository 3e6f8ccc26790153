/*
 * Translates a textual control path, such as "<Gamepad>/leftStick/up", into the device kinds and
 * control numbers that it stands for. `ResolveControlPath` splits the path into a layout and a
 * name, and `AddControls` looks the name up in the tables for each kind that the layout matches.
 * One path can give several controls, and an unknown layout gives none.
 */
#include "platform/input/InputDevice.h"
#include "platform/input/Layouts.h"

#include <SDL.h>

namespace zarnok {
namespace {

using enum DeviceKind;
using namespace layouts;

// SDL's button numbers serve directly as control numbers, so all of them must fit below the
// gamepad's other controls.
static_assert(SDL_CONTROLLER_BUTTON_MAX <= kGamepadButtonCount);
// The "dpad" stick counts on from its up button, which works only while SDL numbers the four in
// the order of `kDirections`.
static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT == SDL_CONTROLLER_BUTTON_DPAD_UP + int{kRight});

struct NamedControl {
    DeviceKind kind;
    std::string_view name;
    // Numbered as its kind does it: a scancode for a key, an SDL button for a gamepad or mouse, or
    // a value from `layouts`.
    int control;
};

// A name in braces is a usage: a role that devices of several kinds can fill.
constexpr NamedControl kButtons[] = {
    {Keyboard, "upArrow", SDL_SCANCODE_UP},
    {Keyboard, "downArrow", SDL_SCANCODE_DOWN},
    {Keyboard, "leftArrow", SDL_SCANCODE_LEFT},
    {Keyboard, "rightArrow", SDL_SCANCODE_RIGHT},
    {Keyboard, "enter", SDL_SCANCODE_RETURN},
    {Keyboard, "space", SDL_SCANCODE_SPACE},
    {Keyboard, "backspace", SDL_SCANCODE_BACKSPACE},
    {Keyboard, "tab", SDL_SCANCODE_TAB},
    {Keyboard, "escape", SDL_SCANCODE_ESCAPE},
    {Keyboard, "{Cancel}", SDL_SCANCODE_ESCAPE},
    {Keyboard, "{Cancel}", SDL_SCANCODE_AC_BACK},
    {Gamepad, "buttonSouth", SDL_CONTROLLER_BUTTON_A},
    {Gamepad, "buttonEast", SDL_CONTROLLER_BUTTON_B},
    {Gamepad, "buttonWest", SDL_CONTROLLER_BUTTON_X},
    {Gamepad, "buttonNorth", SDL_CONTROLLER_BUTTON_Y},
    {Gamepad, "leftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {Gamepad, "rightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {Gamepad, "leftTrigger", kLeftTrigger},
    {Gamepad, "rightTrigger", kRightTrigger},
    {Gamepad, "start", SDL_CONTROLLER_BUTTON_START},
    {Gamepad, "select", SDL_CONTROLLER_BUTTON_BACK},
    {Gamepad, "{Cancel}", SDL_CONTROLLER_BUTTON_B},
    {Gamepad, "{Menu}", SDL_CONTROLLER_BUTTON_START},
    {Joystick, "trigger", 0},
    {Joystick, "button2", 1},
    {Joystick, "button3", 2},
    {Joystick, "button4", 3},
    {Joystick, "button5", 4},
    {Joystick, "button6", 5},
    {Joystick, "button7", 6},
    {Joystick, "button8", 7},
    {Joystick, "dpadUp", kJoystickHat + kUp},
    {Joystick, "dpadDown", kJoystickHat + kDown},
    {Joystick, "dpadLeft", kJoystickHat + kLeft},
    {Joystick, "dpadRight", kJoystickHat + kRight},
    {Mouse, "leftButton", SDL_BUTTON_LEFT},
    {Mouse, "middleButton", SDL_BUTTON_MIDDLE},
    {Mouse, "rightButton", SDL_BUTTON_RIGHT},
    {Touchscreen, "touch*/press", kTouchPress},
};

// Each `control` is the first of four in a row: up, down, left, right.
constexpr NamedControl kSticks[] = {
    {Gamepad, "dpad", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {Gamepad, "leftStick", kLeftStick},
    {Gamepad, "rightStick", kRightStick},
    {Joystick, "stick", kJoystickStick},
};

// Indexed by `kUp` to `kRight`, so the order matters.
constexpr std::pair<std::string_view, Vec2> kDirections[] = {
    {"/up", {0, 1}}, {"/down", {0, -1}}, {"/left", {-1, 0}}, {"/right", {1, 0}}};

constexpr std::pair<std::string_view, DeviceKind> kLayouts[] = {
    {"<Keyboard>", Keyboard}, {"<Gamepad>", Gamepad}, {"<XInputController>", Gamepad},
    {"<Joystick>", Joystick}, {"<Mouse>", Mouse},     {"<Touchscreen>", Touchscreen},
};

void AddControls(std::vector<ControlRef>& found, DeviceKind kind, std::string_view name, const std::string& model = {})
{
    // The search goes on after a match, because a usage can have several: "{Cancel}" on a keyboard
    // finds both escape and the back key.
    for (const NamedControl& button : kButtons)
        if (button.kind == kind && button.name == name)
            found.push_back({kind, button.control, {}, model});

    for (const NamedControl& stick : kSticks) {
        if (stick.kind != kind || !name.starts_with(stick.name))
            continue;
        const std::string_view part = name.substr(stick.name.size());
        // "leftStick" adds all four directions, "leftStick/left" only the one with {-1, 0}. A name
        // that merely begins alike, such as "leftStickPress", leaves the part "Press" and adds
        // nothing.
        for (int i = kUp; i <= kRight; ++i)
            if (part.empty() || part == kDirections[i].first)
                found.push_back({kind, stick.control + i, kDirections[i].second, model});
    }

    // A letter or digit names the key's place on a US keyboard, so that WASD keeps its shape on every other.
    if (kind == Keyboard && name.size() == 1)
        found.push_back({kind, SDL_GetScancodeFromName(std::string(name).c_str())});
}

} // namespace

std::vector<ControlRef> ResolveControlPath(std::string_view path)
{
    const auto slash = path.find('/');
    if (slash == std::string_view::npos)
        return {};
    const std::string_view layout = path.substr(0, slash);
    const std::string_view name = path.substr(slash + 1);

    std::vector<ControlRef> found;
    constexpr std::string_view kModelPrefix = "<HID::";
    if (layout.starts_with(kModelPrefix) && layout.ends_with('>')) {
        // Cuts off the prefix and the closing bracket: "<HID::Some Stick>" leaves "Some Stick".
        // The two tests above ensure that both are there, so the length cannot fall below zero.
        const auto model = layout.substr(kModelPrefix.size(), layout.size() - kModelPrefix.size() - 1);
        AddControls(found, Joystick, name, std::string(model));
    }
    // A "*" as the layout tries the name on every entry.
    for (const auto& [layoutName, kind] : kLayouts)
        if (layout == layoutName || layout == "*")
            AddControls(found, kind, name);
    return found;
}

} // namespace zarnok
