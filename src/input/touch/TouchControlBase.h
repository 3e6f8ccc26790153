#pragma once

#include "input/touch/SpritesRender.h"
#include "platform/input/InputDevice.h"
#include "platform/ui/Pointer.h"

namespace zarnok {

/// An on-screen control. It works a control of the virtual gamepad, so a touch takes the same way as a pad's press.
class TouchControlBase : public Component, public ui::PointerHandler {
public:
    enum class BoundType { Circle, Rectangle };

    void OnPointerDown(const ui::PointerEvent& pointer) final { OnTouchDown(pointer); }
    void OnPointerUp(const ui::PointerEvent&) final { OnTouchUp(); }

protected:
    /// It has no picture, and so takes no touches, until a `TouchControlManager` is enabled.
    TouchControlBase(std::string_view controlPath, BoundType boundType);

    virtual void CreateControl() = 0;
    virtual void OnTouchDown(const ui::PointerEvent& pointer) = 0;
    virtual void OnTouchUp() = 0;

    bool IsClickOnBoundary(Vec2 screenPoint, float radius) const;
    void SendValueToControl(float value) const;
    void SendValueToControl(Vec2 direction) const;

    bool _isPressed = false;

private:
    /// A control that disappears under the finger must not leave its button held.
    void OnDisable() override;

    std::vector<ControlRef> _controls;
    BoundType _boundType;
};

} // namespace zarnok
