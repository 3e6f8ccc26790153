/*
 * Draws the size badges of the layout editor, created together in one layer and each following the
 * target that its dragger gives it.
 */
#include "input/editor/ButtonOverlay.h"

#include "frame/theme/Theme.h"

namespace zarnok {

void ButtonOverlay::Build()
{
    const auto badge = theme::Plate(ui::Builder(*this).Size(38, 26), "Badge").Stretch();
    _text = &theme::Label(badge, "Text", theme::TextStyle::Caption);
    _text->color = theme::kText;
    ui::Builder(*_text).Stretch();
}

void ButtonOverlay::ScaleOffsetWithRatio(float ratio)
{
    // A base offset of 32 at ratio 1.5 puts the badge 48 right of and above the centre, with the
    // text "1.5".
    object().transform.position = Vec2{baseOffset, baseOffset} * ratio;
    _text->SetText(fmt::format("{:.1f}", ratio));
}

void ButtonOverlay::LateUpdate()
{
    // Until AddOverlay sets a target the badge stays put. The target's two anchors are equal, so
    // one serves for both.
    if (target)
        object().transform.anchorMin = object().transform.anchorMax = target->transform.anchorMin;
}

AdvancedControlOverlay AdvancedControlOverlay::Create(ui::Builder parent)
{
    AdvancedControlOverlay overlay;
    const auto layer = parent.Child("SizeLabels").Stretch();
    for (const TouchControl control : kTouchControls) {
        overlay.labels[control] = &layer.Child(fmt::format("{}_size", KeyOf(control))).Add<ButtonOverlay>();
        // Must come before ScaleOffsetWithRatio, which writes to the text made here.
        overlay.labels[control]->Build();
    }
    return overlay;
}

} // namespace zarnok
