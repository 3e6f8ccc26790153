#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Pointer.h"

union SDL_Event;

namespace zarnok::ui {

/// Routes touches, the mouse and typing to widgets, and keeps the focus.
class EventSystem {
public:
    /// The object that has the focus; null also while that object is hidden.
    static Object* Selected();
    static void SetSelected(Object* object);

    /// Call this every frame with the direction held, y up. It moves the focus at once and then at a repeat rate.
    static void Navigate(Vec2 heldDirection);
    /// Presses the widget that has the focus, unless something covers the screen in front of it.
    static void Submit();
    static bool IsEditingText();
    /// A text field is being edited, or has the focus and starts editing with the first letter typed. Either way the
    /// letters, digits and space bar are its own and press no control.
    static bool TakesTyping();

    /// The first of the fingers that are down, or null. The mouse counts as a finger.
    static const PointerEvent* FirstPointer();
    static const PointerEvent* FindPointer(std::int64_t id);
    static bool WasPointerPressedThisFrame();

    /// For the frame loop.
    static void Handle(const SDL_Event& event);
    /// Ends all presses without a click, as when the app goes to the background.
    static void CancelPointers();

private:
    static void HandleTyping(const SDL_Event& event);
};

} // namespace zarnok::ui
