/*
 * Turns the finger's offset from the centre into one of eight directions or none, sends it to the
 * virtual pad and shows it on the ring and the knob.
 */
#include "input/touch/DPadControl.h"

namespace zarnok {

void DPadControl::CreateControl()
{
    DPadRing.Create("DpadRing", object());
    DPadKnob.Create("DpadKnod", object());
}

void DPadControl::OnTouchDown(const ui::PointerEvent& pointer)
{
    if (!IsClickOnBoundary(pointer.position, DPadRing.CircleRadius()))
        return;
    // Must come before OnDrag, which ignores a control that is not pressed. The direction
    // pictures, too, show only in the pressed state.
    SetPressed(true);
    OnDrag(pointer);
}

void DPadControl::OnDrag(const ui::PointerEvent& pointer)
{
    if (_isPressed)
        Steer(object().ScreenToLocal(pointer.position));
}

void DPadControl::OnTouchUp()
{
    SetPressed(false);
    // A zero offset lets go of all directions and brings the knob back to the centre.
    Steer({});
}

void DPadControl::SetPressed(bool pressed)
{
    _isPressed = pressed;
    for (SpritesRender* part : {&DPadRing, &DPadKnob})
        part->UpdateState(pressed ? SpritesRender::State::Pressed : SpritesRender::State::Idle);
}

void DPadControl::Steer(Vec2 fromCentre)
{
    const auto sign = [this](float distance) {
        return _4asis_threshold.IsWrapped(distance) ? 0.0f : std::copysign(1.0f, distance);
    };
    const Vec2 direction{sign(fromCentre.x), sign(fromCentre.y)};
    SendValueToControl(direction);
    DPadRing.UpdateDpadSprites(direction);
    DPadKnob.UpdateDpadSprites(direction);

    // Multiplying twice by the sign keeps an axis as it was, or zeroes it in the dead zone: (60,
    // 10) gives (60, 0), which is then cut to (44, 0).
    const Vec2 push = fromCentre * direction * direction;
    DPadKnob.SetLocalPosition(push.Length() > _rangeOfKnod ? push * (_rangeOfKnod / push.Length()) : push);
}

} // namespace zarnok
