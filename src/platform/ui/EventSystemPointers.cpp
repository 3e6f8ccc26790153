/*
 * Turns finger and mouse events into calls on the widgets under them. A press looks up its click
 * handler and its drag handler once, at the point where it starts, and keeps them while the
 * pointer moves. A drag can take the press away from the click handler, which then gets no click.
 * Positions are in screen pixels with y up, converted as events arrive.
 */
#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

#include <SDL.h>

#include <array>

namespace zarnok::ui {
namespace {

constexpr std::int64_t kMouse = -1;
/// As a share of the screen's height.
constexpr float kDragThreshold = 0.015f;

struct Press {
    bool down = false;
    PointerEvent pointer;
    // Null when nothing there handles presses, and again once the press has been let go.
    Ref<Component> pressed;
    Ref<Component> dragged;
    // What `pressed` was last told, so that enter and exit alternate.
    bool inside = false;
    bool dragging = false;
};

// A slot is free while `down` is false. With all ten taken, further presses are ignored.
std::array<Press, 10> presses;
std::int64_t lastPressFrame = -1;
Vec2 mousePosition;

/// The nearest running component at or above `object` that is a `Handler` and that `accept` takes.
template <class Handler, class Accept>
Component* FindHandler(const Object* object, Accept accept)
{
    // `accept` is asked from the nearest handler upwards and no further than the first that says
    // yes, so it may itself do the work, as the mouse wheel's does.
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get());
                handler && component->IsActiveAndEnabled() && accept(*handler))
                return component.get();
    return nullptr;
}

Component* PointerHandlerAt(const Object* object)
{
    return FindHandler<PointerHandler>(object, [](const PointerHandler&) { return true; });
}

template <class Handler>
void Tell(Component* target, void (Handler::*what)(const PointerEvent&), const Press& press)
{
    // A null target fails the cast too, so callers need not test for one.
    if (auto* handler = dynamic_cast<Handler*>(target))
        (handler->*what)(press.pointer);
}

Press* FindPress(std::int64_t id)
{
    const auto found =
        std::ranges::find_if(presses, [&](const Press& press) { return press.down && press.pointer.id == id; });
    return found == presses.end() ? nullptr : &*found;
}

void SetInside(Press& press, bool inside)
{
    if (std::exchange(press.inside, inside) != inside)
        Tell(press.pressed, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, press);
}

void LetGoOfPressed(Press& press, bool click)
{
    // The order is up, click, exit; `pressed` is cleared last because each of these calls goes to
    // it.
    Tell(press.pressed, &PointerHandler::OnPointerUp, press);
    if (click)
        Tell(press.pressed, &PointerHandler::OnPointerClick, press);
    SetInside(press, false);
    press.pressed = nullptr;
}

void End(Press& press, bool mayClick)
{
    // Cleared before any handler is told, so a handler that calls `CancelPointers` cannot end this
    // press twice.
    press.down = false;
    // A click needs the release point to lead to the same handler as the press did, so sliding
    // off, or something appearing in front, prevents it.
    LetGoOfPressed(press,
                   mayClick && press.pressed && PointerHandlerAt(Raycast(press.pointer.position)) == press.pressed);
    if (press.dragging)
        Tell(press.dragged, &DragHandler::OnEndDrag, press);
}

void Down(std::int64_t id, Vec2 position, float pressure)
{
    const auto free = std::ranges::find(presses, false, &Press::down);
    if (free == presses.end() || FindPress(id))
        return;
    lastPressFrame = Clock::Frame();
    const Object* hit = Raycast(position);
    // Replaces the whole slot, so nothing of its previous press remains.
    Press& press = *free = {true,
                            {id, position, position, {}, pressure},
                            PointerHandlerAt(hit),
                            FindHandler<DragHandler>(hit, std::mem_fn(&DragHandler::CanDrag))};

    // Comes before `OnPointerDown`, so that a widget which takes the focus there keeps it.
    // Pressing the widget that already has the focus does not take it away.
    if (!press.pressed || &press.pressed->object() != EventSystem::Selected())
        EventSystem::SetSelected(nullptr);
    SetInside(press, true);
    Tell(press.pressed, &PointerHandler::OnPointerDown, press);
}

void Move(std::int64_t id, Vec2 position, float pressure)
{
    Press* press = FindPress(id);
    if (!press)
        return;
    PointerEvent& pointer = press->pointer;
    // Stores the new position and takes the step from the old one: from x 100 to 130 the delta is
    // 30.
    pointer.delta = position - std::exchange(pointer.position, position);
    pointer.pressure = pressure;
    if (press->pressed)
        SetInside(*press, press->pressed->object().ScreenRect().Contains(position));

    if (press->dragged && !press->dragging) {
        // An object that handles both press and drag starts dragging at the first move and stays
        // pressed. Otherwise the pointer must first travel 1.5% of the screen's height, about 16
        // pixels of 1080, and the pressed widget is then let go, so dragging a list does not click
        // a button in it.
        const bool tookThePress = press->pressed && &press->pressed->object() == &press->dragged->object();
        if (!tookThePress && (position - pointer.pressPosition).Length() < kDragThreshold * screen::Size().y)
            return;
        if (!tookThePress)
            LetGoOfPressed(*press, false);
        press->dragging = true;
        Tell(press->dragged, &DragHandler::OnBeginDrag, *press);
    }
    // The move that begins a drag is also its first step; its delta covers that move alone, not
    // the way since the press.
    Tell(press->dragged, &DragHandler::OnDrag, *press);
}

void Up(std::int64_t id, Vec2 position)
{
    if (Press* press = FindPress(id)) {
        // Set before `End`, which tests for a click at this position.
        press->pointer.position = position;
        End(*press, true);
    }
}

Vec2 MouseAt(int x, int y)
{
    // SDL counts mouse y from the top: 100 on a screen 720 high becomes 620. The position is also
    // kept for the wheel.
    return mousePosition = {static_cast<float>(x), screen::Size().y - static_cast<float>(y)};
}

Vec2 FingerAt(const SDL_TouchFingerEvent& finger)
{
    // SDL gives fingers as fractions from the top left: (0.25, 0.25) on 1280x720 becomes (320,
    // 540).
    return Vec2{finger.x, 1 - finger.y} * screen::Size();
}

} // namespace

const PointerEvent* EventSystem::FirstPointer()
{
    const auto found = std::ranges::find(presses, true, &Press::down);
    return found == presses.end() ? nullptr : &found->pointer;
}

const PointerEvent* EventSystem::FindPointer(std::int64_t id)
{
    const Press* press = FindPress(id);
    return press ? &press->pointer : nullptr;
}

bool EventSystem::WasPointerPressedThisFrame()
{
    return lastPressFrame == Clock::Frame();
}

void EventSystem::CancelPointers()
{
    // Handlers still get their up, exit and end of drag, so none stays pressed.
    for (Press& press : presses)
        if (press.down)
            End(press, false);
}

void EventSystem::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
        return Down(event.tfinger.fingerId, FingerAt(event.tfinger), event.tfinger.pressure);
    case SDL_FINGERMOTION:
        return Move(event.tfinger.fingerId, FingerAt(event.tfinger), event.tfinger.pressure);
    case SDL_FINGERUP:
        return Up(event.tfinger.fingerId, FingerAt(event.tfinger));
    case SDL_MOUSEMOTION:
        // With no button down there is no press to move, and only the stored mouse position
        // changes.
        return Move(kMouse, MouseAt(event.motion.x, event.motion.y), 1);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        MouseAt(event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? Down(kMouse, mousePosition, 1) : Up(kMouse, mousePosition);
    case SDL_MOUSEWHEEL:
        // A handler whose `OnScroll` returns false passes the wheel on to the next one above it.
        FindHandler<DragHandler>(Raycast(mousePosition),
                                 [&](DragHandler& handler) { return handler.OnScroll(event.wheel.preciseY); });
        return;
    default:
        return HandleTyping(event);
    }
}

} // namespace zarnok::ui
