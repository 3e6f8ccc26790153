/*
 * Holds the text that defines the game's actions and gives it to the asset base class. Each action
 * lists alternative controls, so a press on a pad, a joystick or the keyboard ends in the same
 * action. The names in the text are the strings that the header passes to `Declare`, so renaming
 * an action means changing both places.
 */
#include "input/PlayerControls.h"

namespace zarnok {
namespace {

// A raw string, so quotes need no escape, but the sequence of a closing parenthesis and a quote
// would end it early. The face buttons go by position: ButtonA is the south button, with K and 8
// on the keyboard, and ButtonB the east one, with L and 6. Select on a gamepad counts as Start.
constexpr std::string_view kDefinition = R"({"name": "PlayerControls", "map": "GamePlay", "actions": [
  {"name": "Left", "bindings": [
    "<Gamepad>/leftStick/left", "<Gamepad>/dpad/left", "<Gamepad>/rightStick/left", "<Joystick>/stick/left",
    "<Keyboard>/a", "<Keyboard>/leftArrow", "<HID::SteelSeries Nimbus>/dpadLeft"]},
  {"name": "Right", "bindings": [
    "<Gamepad>/leftStick/right", "<Gamepad>/dpad/right", "<Gamepad>/rightStick/right", "<Joystick>/stick/right",
    "<Keyboard>/d", "<Keyboard>/rightArrow", "<HID::SteelSeries Nimbus>/dpadRight"]},
  {"name": "Up", "bindings": [
    "<Gamepad>/leftStick/up", "<Gamepad>/dpad/up", "<Gamepad>/rightStick/up", "<Joystick>/stick/up",
    "<Keyboard>/w", "<Keyboard>/upArrow", "<HID::SteelSeries Nimbus>/dpadUp"]},
  {"name": "Down", "bindings": [
    "<Gamepad>/leftStick/down", "<Gamepad>/dpad/down", "<Gamepad>/rightStick/down", "<Joystick>/stick/down",
    "<Keyboard>/s", "<Keyboard>/downArrow", "<HID::SteelSeries Nimbus>/dpadDown"]},
  {"name": "ButtonA", "bindings": [
    "<Gamepad>/buttonSouth", "<Keyboard>/k", "<Keyboard>/8", "<HID::SteelSeries Nimbus>/trigger"]},
  {"name": "ButtonB", "bindings": [
    "<Gamepad>/buttonEast", "<Keyboard>/l", "<Keyboard>/6", "<HID::SteelSeries Nimbus>/button2"]},
  {"name": "ButtonX", "bindings": [
    "<Gamepad>/buttonWest", "<Keyboard>/j", "<Keyboard>/4", "<HID::SteelSeries Nimbus>/button3"]},
  {"name": "ButtonY", "bindings": [
    "<Gamepad>/buttonNorth", "<Keyboard>/i", "<Keyboard>/2", "<HID::SteelSeries Nimbus>/button4"]},
  {"name": "L1", "bindings": [
    "<Gamepad>/leftShoulder", "<Keyboard>/e", "<HID::SteelSeries Nimbus>/button5"]},
  {"name": "L2", "bindings": [
    "<Gamepad>/leftTrigger", "<Keyboard>/q", "<HID::SteelSeries Nimbus>/button7"]},
  {"name": "R1", "bindings": [
    "<Gamepad>/rightShoulder", "<Keyboard>/u", "<HID::SteelSeries Nimbus>/button6"]},
  {"name": "R2", "bindings": [
    "<Gamepad>/rightTrigger", "<Keyboard>/o", "<HID::SteelSeries Nimbus>/button8"]},
  {"name": "Start", "bindings": [
    "<Gamepad>/start", "<Gamepad>/select", "<XInputController>/start", "*/{Menu}", "<Keyboard>/enter"]}
]})";

} // namespace

// The base is constructed before the members, so it has received the definition by the time
// `GamePlay` declares its actions.
PlayerControls::PlayerControls() : InputActionAsset(kDefinition) {}

} // namespace zarnok
