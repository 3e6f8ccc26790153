/*
 * Turns steps into simulated touches, keys and gamepad controls, and runs frames after each change
 * so that the app can see it. Touch steps share the last place of each finger, which lets a later
 * move or lift go on from there. Keys and pad controls share the same press and release code
 * through a function pointer. Handlers take their words from left to right, so the order of the
 * reads is the grammar of the step.
 */
#include "platform/graphics/Screen.h"
#include "platform/input/Simulation.h"
#include "platform/storage/Files.h"
#include "platform/ui/EventSystem.h"
#include "tools/drive/Aim.h"

#include <utf8cpp/utf8.h>

#include <map>

namespace zarnok::drive {
namespace {

using simulation::Phase;
using Switch = Status (*)(const std::string& name, bool down);

constexpr float kPressFrames = 2;
/// Long enough not to pass for a tap.
constexpr int kDragFrames = 15;

// The last place of each finger in screen pixels. A finger that was never put down starts at zero,
// because the map creates its entry on first use.
std::map<int, Vec2> fingers;

Status SetSwitch(Switch set, const std::string& name, bool down)
{
    Status outcome = set(name, down);
    RunFrames(1);
    return outcome;
}

Status Press(Switch set, Words& words)
{
    const std::string name = words.Next();
    // A refused press returns before any frame runs, and nothing is released.
    if (auto pressed = set(name, true); !pressed)
        return pressed;
    RunFrames(static_cast<int>(words.Number(kPressFrames)));
    Status released = set(name, false);
    RunFrames(2);
    return released;
}

/// `by DX DY` in the units of a 720-high screen, y up.
Vec2 Offset(Words& words)
{
    // The braces matter: they guarantee that DX is read before DY, which function arguments would
    // not. On a screen 1440 high, `by 300 0` moves 600 pixels.
    return words.Take("by") ? Vec2{words.Number(), words.Number()} * (screen::Size().y / 720) : Vec2{};
}

Status PutDown(int finger, Words& words)
{
    const auto point = Aim(words);
    if (!point)
        return point.error();
    simulation::Touch(finger, Phase::Down, fingers[finger] = *point + Offset(words));
    RunFrames(1);
    return Ok;
}

void Slide(int finger, Vec2 offset, int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Equal parts, one a frame: 150 pixels over 15 frames move 10 at a time. The stored place
        // moves along, so Lift ends where the slide did.
        fingers[finger] = fingers[finger] + offset / static_cast<float>(frames);
        simulation::Touch(finger, Phase::Move, fingers[finger]);
        RunFrames(1);
    }
}

Status Lift(int finger)
{
    simulation::Touch(finger, Phase::Up, fingers[finger]);
    RunFrames(1);
    return Ok;
}

Status Hold(Words& words)
{
    if (auto down = PutDown(0, words); !down)
        return down;
    // PutDown has already run one frame, so the default of 2 leaves one more to run here.
    RunFrames(static_cast<int>(words.Number(kPressFrames)) - 1);
    return Lift(0);
}

Status Drag(Words& words)
{
    const auto point = Aim(words);
    if (!point)
        return point.error();
    // PutDown would take the `by` words as a shift of the starting point; here they are the way to
    // go.
    simulation::Touch(0, Phase::Down, fingers[0] = *point);
    RunFrames(1);
    Slide(0, Offset(words), kDragFrames);
    return Lift(0);
}

Status MoveFinger(Words& words)
{
    const int finger = static_cast<int>(words.Number());
    Slide(finger, Offset(words), 1);
    return Ok;
}

/// Key by key, a frame each, as a quick typist: each key comes up with the next one's press.
Status Type(Words& words)
{
    if (!ui::EventSystem::TakesTyping())
        return Error{"no text field has the focus"};
    const std::string text = words.Rest();
    // The unchecked iteration below relies on valid text, since it tests neither the bytes nor the
    // end.
    if (!utf8::is_valid(text.begin(), text.end()))
        return Error{"the text is not UTF-8"};
    std::string_view last;
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        // Moves on by a whole code point, so a letter of several bytes is one key. For `ab` the
        // order is a down, a up, b down, b up, with a frame after each press and after the last
        // release.
        utf8::unchecked::next(next);
        simulation::TypeKey(last, false);
        last = std::string_view(start, next);
        simulation::TypeKey(last, true);
        RunFrames(1);
    }
    simulation::TypeKey(last, false);
    RunFrames(1);
    return Ok;
}

Status Locate(Words& words)
{
    const auto point = Aim(words);
    if (!point)
        return point.error();
    // Aim counts y from the bottom and the file from the top: on a screen 720 high, a y of 500 is
    // written as 220.
    return files::Replace(words.Next(), fmt::format("{:.0f} {:.0f}", point->x, screen::Size().y - point->y)).Stands();
}

Status Plug(Words& words)
{
    Status plugged = simulation::PlugGamepad(words.IsEmpty() ? "Test Gamepad" : words.Rest());
    RunFrames(2);
    return plugged;
}

Status Unplug(Words&)
{
    simulation::UnplugGamepad();
    RunFrames(2);
    return Ok;
}

Status SetPadControl(const std::string& name, bool down)
{
    Words none("");
    // Plugs in a gamepad under the default name if there is none, so pad steps need no `plug`
    // before them. This holds for a release too.
    if (auto plugged = simulation::HasGamepad() ? Status(Ok) : Plug(none); !plugged)
        return plugged;
    return simulation::SetGamepadControl(name, down);
}

const StepGroup group{
    {"tap", Hold},
    {"hold", Hold},
    {"drag", Drag},
    {"touch", [](Words& words) { return PutDown(static_cast<int>(words.Number()), words); }},
    {"move", MoveFinger},
    {"lift", [](Words& words) { return Lift(static_cast<int>(words.Number())); }},
    {"type", Type},
    {"locate", Locate},
    {"key", [](Words& words) { return Press(simulation::SetKey, words); }},
    {"hold key", [](Words& words) { return Press(simulation::SetKey, words); }},
    {"press key", [](Words& words) { return SetSwitch(simulation::SetKey, words.Next(), true); }},
    {"release key", [](Words& words) { return SetSwitch(simulation::SetKey, words.Next(), false); }},
    {"pad", [](Words& words) { return Press(SetPadControl, words); }},
    {"hold pad", [](Words& words) { return Press(SetPadControl, words); }},
    {"press pad", [](Words& words) { return SetSwitch(SetPadControl, words.Next(), true); }},
    {"release pad", [](Words& words) { return SetSwitch(SetPadControl, words.Next(), false); }},
    {"plug", Plug},
    {"unplug", Unplug},
};

} // namespace
} // namespace zarnok::drive
