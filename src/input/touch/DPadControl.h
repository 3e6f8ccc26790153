#pragma once

#include "input/touch/TouchControlBase.h"

namespace zarnok {

/// Steers in eight directions. Once it has the finger, the finger may leave it and keep steering.
class DPadControl final : public TouchControlBase, public ui::DragHandler {
public:
    explicit DPadControl(std::string_view controlPath) : TouchControlBase(controlPath, BoundType::Circle) {}

    SpritesRender DPadRing;
    SpritesRender DPadKnob;
    // Both in canvas units from the centre.
    float deadZone = 20;
    float rangeOfKnob = 44;

    void OnDrag(const ui::PointerEvent& pointer) override;

private:
    void CreateControl() override;
    void OnTouchDown(const ui::PointerEvent& pointer) override;
    void OnTouchUp() override;
    void SetPressed(bool pressed);
    void Steer(Vec2 fromCentre);
};

} // namespace zarnok
