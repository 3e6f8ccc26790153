#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/Pointer.h"

namespace zarnok {

/// Lines up its object's children in a strip without ends: what leaves on one side comes back on the other.
/// It follows a finger, the wheel and the focus, and otherwise brings one child after another to the middle.
class InfiniteScroll final : public ui::Element, public ui::DragHandler {
public:
    InfiniteScroll() { raycastTarget = true; }

    /// Until this is set the strip stands still.
    bool moving = false;

    void Arrange(Vec2 size, float canvasScale) override;
    void Affect(ui::View& view) const override { view.clip = view.clip.Intersect(view.Area()); }

    bool CanDrag() const override { return moving && object().Children().size() > 1; }
    void OnBeginDrag(const ui::PointerEvent&) override { _dragging = true; }
    void OnDrag(const ui::PointerEvent& pointer) override;
    void OnEndDrag(const ui::PointerEvent& pointer) override;
    bool OnScroll(float notches) override;

private:
    void Update() override;

    void GlideBy(float items);

    /// The distance from one child to the next, in canvas units.
    float _pitch = 1;
    /// Which child is in the middle, and which is to be. Both count on past the last child.
    float _position = 0;
    float _target = 0;
    float _secondsAtRest = 0;
    bool _dragging = false;
};

} // namespace zarnok
