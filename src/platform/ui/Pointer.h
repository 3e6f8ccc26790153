#pragma once

#include "platform/scene/Geometry.h"

#include <cstdint>

namespace zarnok::ui {

/// One finger, or the mouse while its first button is down. Points are in screen pixels.
struct PointerEvent {
    std::int64_t id = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the previous event of this pointer.
    Vec2 delta;
    /// From 0 to 1.
    float pressure = 1;
};

/// A component that derives from this gets the presses on its object and on those below it.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Comes for every press, wherever it ends, and early when a scroll view takes the finger over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows `OnPointerUp` when the press ended on the object it began on.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A component that derives from this gets the drags that begin on its object or below it: at once if it took the press
/// itself, else after the finger has moved a little.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Notches of the mouse wheel, upwards positive. True when it had a use for them.
    virtual bool OnScroll(float /*notches*/) { return false; }
    /// False lets a press stay a press, however far it moves.
    virtual bool CanDrag() const { return true; }

protected:
    ~DragHandler() = default;
};

} // namespace zarnok::ui
