#pragma once

#include "input/editor/ButtonOverlay.h"

namespace zarnok {

/// One control in the layout editor: a drag moves it within its side of the screen, a tap steps its size.
/// Its parent must cover the screen.
class ButtonDragger final : public Component, public ui::PointerHandler, public ui::DragHandler {
public:
    /// The share of the screen that a control must stay in, from its own side's bottom corner.
    static constexpr Vec2 kReach{0.45f, 0.617f};

    ButtonDragger(TouchControl control, ui::Image& picture);

    bool IsDraggable = true;

    ui::Image& Picture() const { return *_picture; }
    /// Its scale is always one of the sizes that a tap steps through.
    const ControlPlacement& Placement() const { return _placement; }
    /// A scale that is not one of those sizes is ignored.
    void SetPlacement(ControlPlacement placement);
    float CurrentScaleRatio() const { return _placement.scale; }
    void Scale(float ratio);
    /// In canvas units.
    Vec2 scaledSize() const;

    /// Where `ResetPosition` takes it.
    void SetOrigin(const ControlPlacement& origin) { _origin = origin; }
    void ResetPosition() { SetPlacement(_origin); }
    void SwitchSide();
    bool IsOverlapWithOtherButton(const ButtonDragger& other) const;

    void AddOverlay(ButtonOverlay& newOverlay);
    void ScaleOverlay() const;
    /// Hides the picture and the size label, and leaves the control where it is.
    void SetVisible(bool visible);

    void OnPointerDown(const ui::PointerEvent& pointer) override;
    void OnPointerUp(const ui::PointerEvent& pointer) override;
    void OnDrag(const ui::PointerEvent& pointer) override;

private:
    struct Press {
        std::int64_t pointer;
        double time;
    };

    void OnEnable() override { ShowOverlay(_picture->IsEnabled()); }
    void OnDisable() override { ShowOverlay(false); }
    void Update() override { Settle(); }

    /// Where the centre may be, in the units of `ControlPlacement::offset`.
    Rect CalculateBoundaries() const;
    /// Pulls the placement inside its bounds and shows it.
    void Settle();
    void SwitchToNextSize();
    void ShowOverlay(bool shown) const;

    TouchControl _control;
    Ref<ui::Image> _picture;
    Ref<ButtonOverlay> overlay;
    ControlPlacement _origin;
    ControlPlacement _placement;
    std::optional<Press> _press;
};

} // namespace zarnok
