/*
 * Resolves a control path into pad controls once, and writes each touch value to all of them.
 */
#include "input/touch/TouchControlBase.h"

#include "input/touch/TouchControlManager.h"
#include "platform/input/Devices.h"

namespace zarnok {

TouchControlBase::TouchControlBase(std::string_view controlPath, BoundType boundType)
    : _controls(ResolveControlPath(controlPath)), _boundType(boundType)
{
    // Deferred, because CreateControl is pure virtual here and the derived part does not exist yet
    // while this constructor runs.
    TouchControlManager::OnSetup.Add(this, [this] { CreateControl(); });
}

void TouchControlBase::OnDisable()
{
    if (_isPressed)
        OnTouchUp();
}

bool TouchControlBase::IsClickOnBoundary(Vec2 screenPoint, float radius) const
{
    return _boundType == BoundType::Rectangle || (screenPoint - object().ScreenPosition()).Length() <= radius;
}

void TouchControlBase::SendValueToControl(float value) const
{
    for (const ControlRef& ref : _controls)
        devices::VirtualGamepad().Set(ref.control, value);
}

void TouchControlBase::SendValueToControl(Vec2 direction) const
{
    // Each control gets the share of the direction that points its way: for (-1, 1), one facing
    // (-1, 0) gets 1, and one facing (1, 0) gets 0 instead of -1.
    for (const ControlRef& ref : _controls)
        devices::VirtualGamepad().Set(ref.control,
                                      std::max(0.0f, direction.x * ref.direction.x + direction.y * ref.direction.y));
}

} // namespace zarnok
