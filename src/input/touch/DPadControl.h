#pragma once

#include "input/touch/TouchControlBase.h"

namespace zarnok {

/// Steers in eight directions. Once it has the finger, the finger may leave it and keep steering.
class DPadControl final : public TouchControlBase, public ui::DragHandler {
public:
    struct Range {
        float min;
        float max;

        bool IsWrapped(float point) const { return min <= point && point <= max; }
    };

    explicit DPadControl(std::string_view controlPath) : TouchControlBase(controlPath, BoundType::Circle) {}

    SpritesRender DPadRing;
    SpritesRender DPadKnob;

    void OnDrag(const ui::PointerEvent& pointer) override;

private:
    void CreateControl() override;
    void OnTouchDown(const ui::PointerEvent& pointer) override;
    void OnTouchUp() override;
    void SetPressed(bool pressed);
    void Steer(Vec2 fromCentre);

    // Both in canvas units from the centre.
    Range _4asis_threshold{-20, 20}; ///< The dead zone of each axis.
    float _rangeOfKnod = 44;
};

} // namespace zarnok
