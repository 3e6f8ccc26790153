#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/Pointer.h"

namespace zarnok::ui {

/// A window onto its child `content`, moved by finger, wheel or focus. In a layout group it asks for its content's size
/// and gives way readily.
class ScrollView final : public Element, public DragHandler {
public:
    ScrollView() { raycastTarget = true; }

    /// Sized to what it holds along the axes that scroll, and to the view otherwise.
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Color barColor;

    /// 0 is the left end and the bottom, 1 the right end and the top.
    Vec2 NormalizedPosition() const { return _position; }
    void SetHorizontalPosition(float position) { _position.x = std::clamp(position, 0.0f, 1.0f); }
    void SetVerticalPosition(float position) { _position.y = std::clamp(position, 0.0f, 1.0f); }
    /// Moves the content by so many units; false when it is at its end already.
    bool ScrollBy(Vec2 units);
    /// Scrolls just far enough to show `item`.
    void Reveal(const Object& item);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    bool OnScroll(float notches) override;
    bool CanDrag() const override { return _range != Vec2{}; }

    Extent MeasureHeight(float width, float canvasScale) override;
    void Arrange(Vec2 size, float canvasScale) override;
    void Affect(View& view) const override { view.clip = view.clip.Intersect(view.Area()); }
    void Draw(Painter& painter, const View& view) override;

private:
    void Update() override;
    void OnDisable() override { _dragging = false; }

    Vec2 _position{0, 1};
    Vec2 _range;
    Vec2 _velocity;
    Vec2 _dragged;
    bool _dragging = false;
};

} // namespace zarnok::ui
