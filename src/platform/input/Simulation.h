#pragma once

#include "platform/Result.h"
#include "platform/scene/Geometry.h"

/// Made-up input, which takes the same road as real input from the next frame on. It is a library of its own, and the
/// shipped app does not link it.
namespace zarnok::simulation {

enum class Phase { Down, Move, Up };

/// No window and no sound. Call it before the window opens.
void UseNoRealDevices();

void Touch(int finger, Phase phase, Vec2 screenPoint);
/// By SDL's name for the key: "Escape", "Return", "Left", "K".
Status SetKey(const std::string& name, bool down);
/// One character as a keyboard types it: its key goes down and gives the text, or comes up. A character that no key
/// of a US layout gives, such as "ж", only comes as text, as from an input method.
void TypeKey(std::string_view character, bool down);
void SetMinimised(bool minimised);

/// One pad at a time: a second replaces the first.
Status PlugGamepad(const std::string& name);
void UnplugGamepad();
bool HasGamepad();
/// By its name in a binding: "buttonSouth", "dpad/left", "leftStick/up", "rightTrigger", "start".
Status SetGamepadControl(const std::string& name, bool down);

} // namespace zarnok::simulation
