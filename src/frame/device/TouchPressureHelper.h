#pragma once

#include "platform/ui/EventSystem.h"

/// How hard a finger presses, by the id of its pointer.
namespace zarnok::TouchPressureHelper {

/// A screen without a sensor reports full pressure for every finger, so the queries can always be made.
inline constexpr bool touchPressureSupported = true;

inline bool isPressed(std::int64_t pointerID)
{
    return ui::EventSystem::FindPointer(pointerID) != nullptr;
}

/// -1 once the finger has left the screen.
inline std::int64_t getTouchID(std::int64_t pointerID)
{
    return isPressed(pointerID) ? pointerID : -1;
}

/// The platform scales every screen's pressure to this.
inline float getMaximumPossiblePressure(std::int64_t /*pointerID*/)
{
    return 1;
}

/// 1 once the finger has left the screen.
inline float getPressure(std::int64_t pointerID)
{
    const ui::PointerEvent* finger = ui::EventSystem::FindPointer(pointerID);
    return finger ? finger->pressure : 1;
}

} // namespace zarnok::TouchPressureHelper
