#pragma once

#include "platform/scene/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarnok {

/// A joystick is any game controller whose layout is unknown.
enum class DeviceKind { Keyboard, Gamepad, Joystick, Mouse, Touchscreen };

/// A device's controls, by number. Each has a value from 0 to 1, so a stick is four controls, one for each direction.
class InputDevice {
public:
    InputDevice(DeviceKind kind, std::string name, int controlCount, bool native = true);

    DeviceKind Kind() const { return _kind; }
    const std::string& Name() const { return _name; }
    /// False for the virtual gamepad of the on-screen controls.
    bool IsNative() const { return _native; }

    float Value(int control) const { return _controls[control].value; }
    bool IsPressed(int control) const { return _controls[control].pressed; }

    /// A control released in the frame in which it was pressed stays pressed until `FinishDeferredReleases`, so that
    /// code that looks once a frame sees every press.
    void Set(int control, float value);
    void FinishDeferredReleases();
    void ReleaseAll();

private:
    struct Control {
        float value = 0;
        bool pressed = false;
        bool releaseDeferred = false;
        std::int64_t pressedInFrame = -1;
    };

    void Apply(int control, float value);

    DeviceKind _kind;
    std::string _name;
    bool _native;
    bool _hasDeferredRelease = false;
    std::vector<Control> _controls;
};

/// One control that a binding path names.
struct ControlRef {
    DeviceKind kind;
    int control = 0;
    Vec2 direction;    ///< Which way it pushes, when it is part of a stick or a D-pad.
    std::string model; ///< When not empty, only a device of this name counts.

    bool IsOn(const InputDevice& device) const
    {
        return device.Kind() == kind && (model.empty() || device.Name() == model);
    }
};

/// The controls behind "<Gamepad>/buttonSouth", "<Gamepad>/dpad" (four) or "*/{Cancel}" (one for each kind of device
/// that has it). Empty for a device or control that this platform does not have.
std::vector<ControlRef> ResolveControlPath(std::string_view path);

} // namespace zarnok
