/*
 * Turns presses and moves into the actions of buttons, toggles and sliders. A press takes the
 * focus and darkens the widget, and a click flashes it and calls OnSubmit, which the kinds of
 * widget override. Toggle and Slider keep a value whose setter tells the listeners when it
 * changes, while the WithoutNotify variants stay silent.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace zarnok::ui {

Ref<Selectable>& Navigation::Link(MoveDirection direction)
{
    // The order must match MoveDirection, whose value is the index.
    const std::array links{&up, &down, &left, &right};
    return *links[static_cast<std::size_t>(direction)];
}

bool Selectable::IsInteractable() const
{
    // Starts at the object itself, so a group on the widget counts as well as those above it.
    for (const Object* above = &object(); above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && !group->interactable)
            return false;
    return interactable && IsActiveAndEnabled();
}

void Selectable::Select()
{
    EventSystem::SetSelected(&object());
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    _pressed = true;
    if (navigation.mode != Navigation::Mode::None)
        Select();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    // Not tied to IsInteractable, so a widget switched off during a press does not stay pressed.
    _pressed = false;
}

void Selectable::OnPointerClick(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    // Sets the full shade directly, so that even a tap too short for Update to notice is seen.
    Flash();
    OnSubmit();
}

void Selectable::Affect(View& view) const
{
    const float light = 1 - 0.35f * _shade;
    view.tint = view.tint * Color{light, light, light, interactable ? 1 : 0.4f};
}

void Selectable::Update()
{
    constexpr float kReleaseSeconds = 0.15f;
    // Darkens at once but clears over 0.15 seconds, as a full shade of 1 shrinks by the elapsed
    // share of that time.
    _shade = _pressed ? 1 : MoveTowards(_shade, 0, Clock::DeltaTime() / kReleaseSeconds);
}

void Selectable::OnDisable()
{
    _pressed = false;
    _shade = 0;
}

void Toggle::SetOn(bool on)
{
    const bool changed = on != _on;
    // Runs even without a change, so the checkmark is brought into line with the value.
    SetOnWithoutNotify(on);
    if (changed)
        onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on)
{
    _on = on;
    if (checkmark)
        checkmark->SetActive(on);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing a full slider further tells the listeners nothing.
    if (_value != before)
        onValueChanged(_value);
}

void Slider::OnPointerDown(const PointerEvent& pointer)
{
    Selectable::OnPointerDown(pointer);
    // A plain press already moves the value to the finger, with no drag needed.
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer)
{
    if (const Rect track = object().ScreenRect(); IsInteractable() && !track.IsEmpty())
        SetValue((pointer.position.x - track.min.x) / track.size.x);
}

bool Slider::OnMove(MoveDirection direction)
{
    constexpr float kStep = 0.1f;
    if (direction != MoveDirection::Left && direction != MoveDirection::Right)
        return false;
    SetValue(_value + (direction == MoveDirection::Left ? -kStep : kStep));
    // True even at the end of the track, so that the focus does not jump away sideways.
    return true;
}

void Slider::Arrange(Vec2, float)
{
    // The value reaches the screen here, so a silent change shows too once the slider is arranged.
    if (fill)
        fill->transform.anchorMax.x = _value;
    if (handle)
        handle->transform.anchorMin.x = handle->transform.anchorMax.x = _value;
}

} // namespace zarnok::ui
