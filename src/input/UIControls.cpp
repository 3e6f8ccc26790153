/*
 * Holds the text that defines the menu actions and passes it to the asset base class. Navigate
 * joins four separate directions, such as W, S, A and D, into one action, and also takes whole
 * controls such as the gamepad's dpad. Submit and Cancel share their main buttons with ButtonA and
 * ButtonB of the game: K and the south button submit, L and the east button cancel. The overlap is
 * not complete, as the 2 key submits here but is ButtonY in the game, and Select submits here but
 * is Start there. The names must match those that the header declares.
 */
#include "input/UIControls.h"

namespace zarnok {
namespace {

// The UI toolkit reads pointer positions and the wheel itself, so those bindings find no control here.
constexpr std::string_view kDefinition = R"({"name": "UIControls", "map": "UI", "actions": [
  {"name": "Navigate", "type": "PassThrough", "bindings": [
    {"name": "Gamepad", "group": "Gamepad",
     "up": ["<Gamepad>/leftStick/up", "<Gamepad>/rightStick/up"],
     "down": ["<Gamepad>/leftStick/down", "<Gamepad>/rightStick/down"],
     "left": ["<Gamepad>/leftStick/left", "<Gamepad>/rightStick/left"],
     "right": ["<Gamepad>/leftStick/right", "<Gamepad>/rightStick/right"]},
    {"path": "<Gamepad>/dpad", "group": "Gamepad"},
    {"name": "Joystick", "group": "Joystick",
     "up": ["<Joystick>/stick/up"], "down": ["<Joystick>/stick/down"],
     "left": ["<Joystick>/stick/left"], "right": ["<Joystick>/stick/right"]},
    {"name": "Keyboard", "group": "Keyboard&Mouse",
     "up": ["<Keyboard>/w", "<Keyboard>/upArrow"], "down": ["<Keyboard>/s", "<Keyboard>/downArrow"],
     "left": ["<Keyboard>/a", "<Keyboard>/leftArrow"], "right": ["<Keyboard>/d", "<Keyboard>/rightArrow"]},
    "<HID::SteelSeries Nimbus>/stick",
    {"name": "Dpad-Nimbus",
     "up": ["<HID::SteelSeries Nimbus>/dpadUp"], "down": ["<HID::SteelSeries Nimbus>/dpadDown"],
     "left": ["<HID::SteelSeries Nimbus>/dpadLeft"], "right": ["<HID::SteelSeries Nimbus>/dpadRight"]}]},
  {"name": "Submit", "bindings": [
    "<Keyboard>/2", "<Keyboard>/k", "<Keyboard>/8", "<Keyboard>/space", "<Gamepad>/buttonSouth", "<Gamepad>/select",
    "<HID::SteelSeries Nimbus>/trigger"]},
  {"name": "Cancel", "bindings": [
    "*/{Cancel}", "<Keyboard>/l", "<Gamepad>/buttonEast", "<HID::SteelSeries Nimbus>/button2"]},
  {"name": "Point", "type": "PassThrough", "bindings": [
    {"path": "<Mouse>/position", "group": "Keyboard&Mouse"}, {"path": "<Pen>/position", "group": "Keyboard&Mouse"},
    {"path": "<Touchscreen>/touch*/position", "group": "Touch"}]},
  {"name": "Click", "type": "PassThrough", "bindings": [
    {"path": "<Mouse>/leftButton", "group": "Keyboard&Mouse"}, {"path": "<Pen>/tip", "group": "Keyboard&Mouse"},
    {"path": "<Touchscreen>/touch*/press", "group": "Touch"}, {"path": "<XRController>/trigger", "group": "XR"}]},
  {"name": "ScrollWheel", "type": "PassThrough", "bindings": [{"path": "<Mouse>/scroll", "group": "Keyboard&Mouse"}]},
  {"name": "MiddleClick", "type": "PassThrough", "bindings": [
    {"path": "<Mouse>/middleButton", "group": "Keyboard&Mouse"}]},
  {"name": "RightClick", "type": "PassThrough", "bindings": [
    {"path": "<Mouse>/rightButton", "group": "Keyboard&Mouse"}]},
  {"name": "TrackedDevicePosition", "type": "PassThrough", "bindings": [
    {"path": "<XRController>/devicePosition", "group": "XR"}]},
  {"name": "TrackedDeviceOrientation", "type": "PassThrough", "bindings": [
    {"path": "<XRController>/deviceRotation", "group": "XR"}]},
  {"name": "Start", "bindings": ["<Gamepad>/start", "<XInputController>/start", "*/{Menu}", "<Keyboard>/enter"]}
]})";

} // namespace

// Hands the text to the base before the `UI` member is initialized, because that member declares
// its actions on this asset. Moving the definition into a later step would leave those
// declarations to run on an asset that has not been given it.
UIControls::UIControls() : InputActionAsset(kDefinition) {}

} // namespace zarnok
