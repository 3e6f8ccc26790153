/*
 * Runs the layout editor as a set of draggers, one for each touch control, over two plates that
 * mark where controls may go. Create loads the stored layout and builds the draggers and their
 * badges. Placements live in the draggers while the player edits, and the style and button count
 * in _layout. ApplySettings brings them together and saves; the methods that restore stored values
 * read the layout afresh.
 */
#include "input/editor/AdvancedControlEditor.h"

#include "frame/theme/Theme.h"
#include "input/touch/ControllerStyle.h"

namespace zarnok {

AdvancedControlEditor& AdvancedControlEditor::Create(ui::Builder parent)
{
    const auto root = parent.Child("Editor").Stretch();
    auto& editor = root.Add<AdvancedControlEditor>();
    constexpr Vec2 kReach = ButtonDragger::kReach;
    const Color faint = theme::kRaised.WithAlpha(0.3f);
    theme::Plate(root, "LeftReach", faint).Anchors(ui::kBottomLeft, kReach);
    // The plates mirror each other: with a reach of 0.45 the left one spans 0 to 0.45 of the width
    // and the right one 0.55 to 1.
    theme::Plate(root, "RightReach", faint).Anchors({1 - kReach.x, 0}, {1, kReach.y});
    for (const TouchControl control : kTouchControls) {
        const auto child = root.Child(KeyOf(control));
        // The image is an argument of the dragger's constructor, so it is added to the object
        // first.
        editor._controls[control] = &child.Add<ButtonDragger>(control, child.Add<ui::Image>());
    }

    const TouchLayout stored = TouchLayout::Load();
    // The style comes before the positions, because placing a control clamps it by the native size
    // of its sprite. The badges further down take their offset from that size too.
    editor.SetControllerStyle(stored.style);
    editor.UpdateOpacity(stored.opacity);
    editor.SetPositionFromConfig();

    const auto overlay = AdvancedControlOverlay::Create(root);
    for (const TouchControl control : kTouchControls)
        editor._controls[control]->AddOverlay(*overlay.labels[control]);
    editor.ShowLayout(stored.buttonCount);
    return editor;
}

bool AdvancedControlEditor::hasButtonOverlap() const
{
    // Compares each pair once. Controls outside the current layout are inactive and do not count,
    // though they keep their placements.
    for (auto one = _controls.begin(); one != _controls.end(); ++one)
        for (auto other = std::next(one); other != _controls.end(); ++other)
            if ((*one)->object().IsActive() && (*other)->object().IsActive() &&
                (*one)->IsOverlapWithOtherButton(**other))
                return true;
    return false;
}

bool AdvancedControlEditor::ApplySettings()
{
    // Copies by position, so _controls and placements.items must list the controls in the same
    // order. Hidden controls are saved as well, and so keep their place when the other layout is
    // chosen.
    std::ranges::transform(_controls, _layout.placements.items.begin(), &ButtonDragger::Placement);
    return _layout.Save();
}

void AdvancedControlEditor::SetPositionFromConfig()
{
    const TouchLayout stored = TouchLayout::Load();
    for (const TouchControl control : kTouchControls)
        _controls[control]->SetPlacement(stored.placements[control]);
}

void AdvancedControlEditor::SetControllerScale()
{
    const TouchLayout stored = TouchLayout::Load();
    // The position is kept, except that a larger size may push the control back inside its bounds.
    for (const TouchControl control : kTouchControls)
        _controls[control]->Scale(stored.placements[control].scale);
}

void AdvancedControlEditor::ResetButtonPosition()
{
    // The origin is a whole placement, so this brings back its side and size along with its
    // position.
    std::ranges::for_each(_controls, &ButtonDragger::ResetPosition);
}

void AdvancedControlEditor::ResetButtonScale()
{
    for (ButtonDragger* control : _controls)
        control->Scale(1);
}

void AdvancedControlEditor::SwitchSide()
{
    std::ranges::for_each(_controls, &ButtonDragger::SwitchSide);
}

void AdvancedControlEditor::SetControllerStyle(TouchLayout::Style style)
{
    _layout.style = style;
    const auto pictures = ControllerStyle::Of(style);
    for (const TouchControl control : kTouchControls)
        _controls[control]->Picture().sprite = pictures.controls[control].idle;
}

void AdvancedControlEditor::UpdateOpacity(float opacity)
{
    for (ButtonDragger* control : _controls)
        control->Picture().color.a = opacity;
}

void AdvancedControlEditor::ShowLayout(int layoutType)
{
    _layout.buttonCount = layoutType;
    for (const TouchControl control : kTouchControls) {
        // Activity says whether a control belongs to the layout, visibility whether it is drawn.
        // Setting both here undoes an earlier SetAllButtonsVisibility(false).
        _controls[control]->SetActive(IsInLayout(control, layoutType));
        _controls[control]->SetVisible(true);
    }
}

void AdvancedControlEditor::SetDraggableStatus(bool status)
{
    for (ButtonDragger* control : _controls)
        control->IsDraggable = status;
}

void AdvancedControlEditor::SetAllButtonsVisibility(bool isVisible)
{
    for (ButtonDragger* control : _controls)
        control->SetVisible(isVisible);
}

void AdvancedControlEditor::SetOverlayPosition()
{
    std::ranges::for_each(_controls, &ButtonDragger::ScaleOverlay);
}

} // namespace zarnok
