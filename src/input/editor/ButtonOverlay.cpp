#include "input/editor/ButtonOverlay.h"

namespace zarnok {

void ButtonOverlay::Build()
{
    _text = &ui::Builder(*this).Child("Text").Stretch().Add<ui::Text>(); // TODO(#7): theme
}

void ButtonOverlay::ScaleOffsetWithRatio(float ratio)
{
    object().transform.position = Vec2{baseOffset, baseOffset} * ratio;
    _text->SetText(fmt::format("{:.1f}", ratio));
}

void ButtonOverlay::LateUpdate()
{
    if (target)
        object().transform.anchorMin = object().transform.anchorMax = target->transform.anchorMin;
}

AdvancedControlOverlay AdvancedControlOverlay::Create(ui::Builder parent)
{
    AdvancedControlOverlay overlay;
    const auto layer = parent.Child("SizeLabels").Stretch();
    for (const TouchControl control : kTouchControls) {
        overlay.labels[control] = &layer.Child(fmt::format("{}_size", KeyOf(control))).Add<ButtonOverlay>();
        overlay.labels[control]->Build();
    }
    return overlay;
}

} // namespace zarnok
