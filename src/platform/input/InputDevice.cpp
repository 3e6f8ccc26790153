/*
 * Turns raw control values into pressed states and announces each change through
 * `devices::controlChanged`. `Set` takes new values and may hold a release back;
 * `FinishDeferredReleases` then carries it out, and both go through `Apply`, which compares with
 * the thresholds.
 */
#include "platform/input/InputDevice.h"

#include "platform/input/Devices.h"
#include "platform/scene/Clock.h"

namespace zarnok {
namespace {

// Two thresholds, so that a stick or trigger resting near one of them does not chatter.
constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.375f;

} // namespace

InputDevice::InputDevice(DeviceKind kind, std::string name, int controlCount, bool native)
    : _kind(kind), _name(std::move(name)), _native(native), _controls(controlCount)
{
}

void InputDevice::Set(int control, float value)
{
    Control& state = _controls[control];
    // Worked out anew on each call, so a second press in the same frame withdraws the waiting
    // release. Until that release is applied, the old value stays readable too.
    state.releaseDeferred = state.pressed && value < kReleasePoint && state.pressedInFrame == Clock::Frame();
    if (state.releaseDeferred)
        _hasDeferredRelease = true;
    else
        Apply(control, value);
}

void InputDevice::FinishDeferredReleases()
{
    if (!std::exchange(_hasDeferredRelease, false))
        return;
    for (int control = 0; control < std::ssize(_controls); ++control)
        if (std::exchange(_controls[control].releaseDeferred, false))
            Apply(control, 0);
}

void InputDevice::ReleaseAll()
{
    for (int control = 0; control < std::ssize(_controls); ++control)
        Apply(control, 0);
}

void InputDevice::Apply(int control, float value)
{
    Control& state = _controls[control];
    state.value = value;
    // At 0.45 a pressed control stays pressed and a released one stays released.
    const bool pressed = value >= (state.pressed ? kReleasePoint : kPressPoint);
    if (pressed == state.pressed)
        return;
    state.pressed = pressed;
    if (pressed)
        state.pressedInFrame = Clock::Frame();
    devices::controlChanged(*this, control);
}

} // namespace zarnok
