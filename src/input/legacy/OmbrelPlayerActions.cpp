/*
 * Binds controls to actions by listening for a press, and reads the bound controls back as values.
 * Creation subscribes the set to `devices::controlChanged`; ListenForBinding then picks the action
 * that receives the next accepted press.
 */
#include "input/legacy/OmbrelPlayerActions.h"

#include "platform/input/Devices.h"

namespace zarnok {

float PlayerAction::Value() const
{
    // Starting from 0 makes an unbound action read 0 and hides negative readings; controls at 0.3
    // and 0.8 give 0.8.
    float value = 0;
    for (const ControlRef& binding : bindings)
        for (const InputDevice* device : devices::All())
            if (binding.IsOn(*device))
                value = std::max(value, device->Value(binding.control));
    return value;
}

std::unique_ptr<OmbrelPlayerActions> OmbrelPlayerActions::CreateWithDefaultBindings()
{
    auto actions = std::make_unique<OmbrelPlayerActions>();
    devices::controlChanged.Add(actions.get(), &OmbrelPlayerActions::OnControlChanged);
    return actions;
}

void OmbrelPlayerActions::OnControlChanged(const InputDevice& device, int control)
{
    const bool isPointer = device.Kind() == DeviceKind::Mouse || device.Kind() == DeviceKind::Touchscreen;
    // Releases and pointer input leave the wait running.
    if (!_listening || isPointer || !device.IsPressed(control))
        return;
    // The wait ends before the test for Escape, so that key ends it too but adds no binding.
    PlayerAction& action = *std::exchange(_listening, nullptr);
    const ControlRef escape = ResolveControlPath("<Keyboard>/escape").front();
    if (!escape.IsOn(device) || escape.control != control)
        action.bindings.push_back({device.Kind(), control});
}

} // namespace zarnok
