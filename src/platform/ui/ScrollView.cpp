/*
 * Scrolls a child that may be larger than its window. `_range` holds by how many units the content
 * is too large, and `_position` which fraction of that has been scrolled. Dragging, the wheel,
 * Reveal and the glide after a drag all go through ScrollBy, which changes the fraction alone;
 * Arrange later turns it into the content's place. Update measures the finger's speed during a
 * drag and lets it run out afterwards.
 */
#include "platform/ui/ScrollView.h"

#include "platform/graphics/Painter.h"
#include "platform/ui/Layout.h"

namespace zarnok::ui {

bool ScrollView::ScrollBy(Vec2 units)
{
    const Vec2 before = _position;
    // An axis with nothing to scroll is left out, which also avoids dividing by zero. Moving the
    // content up 50 units in a range of 200 lowers the position by 0.25, towards the bottom.
    if (_range.x > 0)
        SetHorizontalPosition(_position.x - units.x / _range.x);
    if (_range.y > 0)
        SetVerticalPosition(_position.y - units.y / _range.y);
    return _position != before;
}

void ScrollView::Reveal(const Object& item)
{
    constexpr float kMargin = 12;
    const Rect window = object().ScreenRect();
    const Rect wanted = item.ScreenRect();
    if (window.IsEmpty())
        return;
    const Vec2 before = (window.min - wanted.min) / object().ScreenScale();
    const Vec2 beyond = (wanted.Max() - window.Max()) / object().ScreenScale();
    const auto move = [](float low, float high) {
        // An item 30 units above the window gives 0 - 42, so the content moves down by that and
        // the margin. An item well inside gives 0.
        return std::max(0.0f, low + kMargin) - std::max(0.0f, high + kMargin);
    };
    ScrollBy({move(before.x, beyond.x), move(before.y, beyond.y)});
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    _dragging = true;
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    const Vec2 units = pointer.delta / object().ScreenScale();
    // Several drags may come between two updates, so they are summed here for Update to turn into
    // a speed.
    _dragged = _dragged + units;
    ScrollBy(units);
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
}

bool ScrollView::OnScroll(float notches)
{
    constexpr float kUnitsPerNotch = 70;
    return ScrollBy(Vec2{vertical ? 0 : notches, -notches} * kUnitsPerNotch);
}

Extent ScrollView::MeasureHeight(float width, float canvasScale)
{
    constexpr float kLeastWindow = 60;
    const float height = content ? HeightOf(*content, width, canvasScale).preferred : 0;
    // A low minimum lets a layout group squeeze this view: content 400 high asks for 400 but
    // accepts 60.
    return {vertical ? std::min(height, kLeastWindow) : height, height};
}

void ScrollView::Arrange(Vec2 size, float canvasScale)
{
    if (!content)
        return;
    Vec2 whole = size;
    if (horizontal)
        whole.x = std::max(size.x, WidthOf(*content, canvasScale).preferred);
    if (vertical)
        whole.y = std::max(size.y, HeightOf(*content, whole.x, canvasScale).preferred);
    // Less than half a unit of overflow counts as none, so a rounding error does not make the view
    // draggable.
    const Vec2 before = std::exchange(_range, (whole - size).Length() < 0.5f ? Vec2{} : whole - size);
    // Rows added below must not move those on show.
    if (before.y > 0 && _range.y > before.y)
        SetVerticalPosition(1 - (1 - _position.y) * before.y / _range.y);
    // At position 0 the content's bottom meets the window's, and at 1 it hangs lower by the whole
    // range, so the tops meet.
    content->transform.Pin({0, 0}, _range * _position * -1);
    content->transform.sizeDelta = whole;
}

void ScrollView::Draw(Painter& painter, const View& view)
{
    if (_range.y <= 0)
        return;
    const Rect area = view.Area();
    const float width = 5 * view.placement.scale.x;
    // The bar is as long as the visible fraction of the content, but at least a tenth of the
    // window so that it stays visible.
    const float length = area.size.y * std::max(0.1f, view.placement.size.y / (view.placement.size.y + _range.y));
    const Vec2 foot{area.Max().x - width, area.min.y};
    painter.Fill({foot, {width, area.size.y}}, barColor.WithAlpha(0.15f) * view.tint);
    painter.Fill({foot + Vec2{0, (area.size.y - length) * _position.y}, {width, length}}, barColor * view.tint);
}

void ScrollView::Update()
{
    constexpr float kSpeedLeftAfterASecond = 0.02f;
    constexpr float kRestingSpeed = 10;
    const float seconds = Clock::DeltaTime();
    if (_dragging && seconds > 0) {
        // Averaging with the old speed smooths uneven drags. A finger that rests adds nothing, so
        // the speed halves with each update and a late release hardly glides.
        _velocity = (_velocity + std::exchange(_dragged, {}) / seconds) / 2;
    } else if (_velocity.Length() > kRestingSpeed) {
        const bool moved = ScrollBy(_velocity * seconds);
        // The power makes the slowdown independent of the frame rate: 1000 units a second become
        // 20 after one second, in however many steps. At the end of the range the glide stops at
        // once.
        _velocity = _velocity * (moved ? std::pow(kSpeedLeftAfterASecond, seconds) : 0);
    }
}

} // namespace zarnok::ui
