/*
 * Ties one picture to the virtual pad: an accepted touch sends 1 and shows the pressed state, and
 * its end sends 0 and shows the idle one.
 */
#pragma once

#include "input/touch/TouchControlBase.h"

namespace zarnok {

/// Stays pressed until the finger is lifted, also when it slides off.
class TouchButtonControl final : public TouchControlBase {
public:
    explicit TouchButtonControl(std::string_view controlPath, BoundType boundType = BoundType::Circle)
        : TouchControlBase(controlPath, boundType)
    {
    }

    SpritesRender ButtonSprites;

private:
    void CreateControl() override { ButtonSprites.Create("Button", object()); }

    void OnTouchDown(const ui::PointerEvent& pointer) override
    {
        // A picture's corners lie outside its circle, so a touch there is turned down unless the
        // button is a rectangle.
        if (IsClickOnBoundary(pointer.position, ButtonSprites.CircleRadius()))
            SetPressed(true);
    }

    void OnTouchUp() override
    {
        // The end of a touch that was turned down must not send a release.
        if (_isPressed)
            SetPressed(false);
    }

    void SetPressed(bool pressed)
    {
        _isPressed = pressed;
        ButtonSprites.UpdateState(pressed ? SpritesRender::State::Pressed : SpritesRender::State::Idle);
        SendValueToControl(pressed ? 1.0f : 0.0f);
    }
};

} // namespace zarnok
