/*
 * Handles one control of the layout editor, turning pointer events into a new placement and
 * showing it. Changes of side, size or position go through SetPlacement, or in a drag straight to
 * the placement, and both end in Settle, which clamps the centre and writes the transform. Update
 * calls Settle on each frame too, so a change of parent size or sprite is taken up without further
 * calls. The badge is optional and is told of size and visibility changes.
 */
#include "input/editor/ButtonDragger.h"

#include "input/touch/HapticTouch.h"
#include "platform/graphics/Screen.h"

namespace zarnok {
namespace {

constexpr std::array scaleRatios = {1.0f, 1.2f, 1.5f, 0.8f};
/// A press shorter than this many seconds is a tap.
constexpr double CLICK_THRESHOLD = 0.15;
/// Two controls may touch, but their centres must be this share of their radii apart.
constexpr float OVERLAP_LIMIT = 0.85f;
/// As a share of the control's width: the label stays inside the control's square, and so on the screen.
constexpr float kLabelOffset = 0.32f;

} // namespace

ButtonDragger::ButtonDragger(TouchControl control, ui::Image& picture)
    : _control(control), _picture(&picture), _origin(ControlPlacement::DefaultOf(control)), _placement(_origin)
{
    picture.raycastTarget = true;
}

void ButtonDragger::SetPlacement(ControlPlacement placement)
{
    // The comparison is exact: with 1.3 the control keeps its current size but still takes the new
    // side and offset.
    if (std::ranges::count(scaleRatios, placement.scale) == 0)
        placement.scale = _placement.scale;
    _placement = placement;
    Settle();
    ScaleOverlay();
}

void ButtonDragger::Scale(float ratio)
{
    SetPlacement({_placement.side, _placement.offset, ratio});
}

void ButtonDragger::SwitchToNextSize()
{
    const auto index = std::ranges::find(scaleRatios, _placement.scale) - scaleRatios.begin();
    // Steps in table order and wraps round: 1.5 at index 2 leads to 0.8 at index 3, and from there
    // 4 % 4 gives 0, which is 1.0.
    Scale(scaleRatios[(index + 1) % std::ssize(scaleRatios)]);
}

void ButtonDragger::SwitchSide()
{
    // The offset is measured from the control's own side, so keeping it mirrors the position.
    SetPlacement({_placement.side == Side::LEFT ? Side::RIGHT : Side::LEFT, _placement.offset, _placement.scale});
}

Vec2 ButtonDragger::scaledSize() const
{
    return _picture->sprite.NativeSize() * BaseScaleOf(_control) * _placement.scale;
}

Rect ButtonDragger::CalculateBoundaries() const
{
    const Vec2 extent = scaledSize() / object().Parent()->Size();
    // The second value is the size of the area, not its far corner. A control 0.1 of the width
    // wide may have its centre from 0.05 to 0.05 + 0.35 = 0.40, half its width short of the 0.45
    // reach.
    return {extent / 2, kReach - extent};
}

void ButtonDragger::Settle()
{
    const Rect bounds = CalculateBoundaries();
    Vec2& offset = _placement.offset;
    // The lower bound is applied last, so it wins if the control is too large for its area and the
    // bounds cross; std::clamp does not allow that case.
    offset.x = std::max(bounds.min.x, std::min(offset.x, bounds.Max().x));
    offset.y = std::max(bounds.min.y, std::min(offset.y, bounds.Max().y));

    Transform& transform = object().transform;
    // Equal anchors pin the control to a point, so sizeDelta is its full size.
    transform.anchorMin = transform.anchorMax = _placement.Position();
    transform.sizeDelta = scaledSize();
}

bool ButtonDragger::IsOverlapWithOtherButton(const ButtonDragger& other) const
{
    // Shares of the screen become canvas units first, so that distances across and up compare. Two
    // controls 100 wide overlap when their centres are less than 0.85 * 200 / 2 = 85 apart.
    const Vec2 apart = (_placement.Position() - other._placement.Position()) * object().Parent()->Size();
    return apart.Length() < OVERLAP_LIMIT * (scaledSize().x + other.scaledSize().x) / 2;
}

void ButtonDragger::AddOverlay(ButtonOverlay& newOverlay)
{
    overlay = &newOverlay;
    newOverlay.target = &object();
    // Dividing by the scale gives the width at size 1: 150 wide at 1.5 yields 100 * 0.32 = 32,
    // which ScaleOverlay multiplies by 1.5 again.
    newOverlay.baseOffset = scaledSize().x / _placement.scale * kLabelOffset;
    ScaleOverlay();
    ShowOverlay(object().IsActive());
}

void ButtonDragger::ScaleOverlay() const
{
    if (overlay)
        overlay->ScaleOffsetWithRatio(_placement.scale);
}

void ButtonDragger::ShowOverlay(bool shown) const
{
    if (overlay)
        overlay->SetActive(shown);
}

void ButtonDragger::SetVisible(bool visible)
{
    _picture->SetEnabled(visible);
    ShowOverlay(visible && object().IsActive());
}

void ButtonDragger::OnPointerDown(const ui::PointerEvent& pointer)
{
    // The first finger owns the press until it lifts; others are ignored in all three handlers.
    if (_press)
        return;
    _press = {pointer.id, Clock::Now()};
    HapticTouch::Vibrate();
}

void ButtonDragger::OnDrag(const ui::PointerEvent& pointer)
{
    if (!IsDraggable || !_press || _press->pointer != pointer.id)
        return;
    // The movement is added to the clamped placement, so a control held at its edge moves back as
    // soon as the finger turns round.
    _placement.SetPosition(_placement.Position() + pointer.delta / screen::Size());
    Settle();
}

void ButtonDragger::OnPointerUp(const ui::PointerEvent& pointer)
{
    if (!_press || _press->pointer != pointer.id)
        return;
    // Time alone decides: 0.10 seconds steps the size, 0.15 or more does not.
    if (Clock::Now() - _press->time < CLICK_THRESHOLD)
        SwitchToNextSize();
    _press.reset();
}

} // namespace zarnok
