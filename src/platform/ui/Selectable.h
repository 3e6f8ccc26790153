#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"

namespace zarnok::ui {

enum class MoveDirection { Up, Down, Left, Right };

class Selectable;

struct Navigation {
    enum class Mode {
        None,      ///< Never gets the focus.
        Automatic, ///< Goes to the nearest widget in that direction.
        Explicit   ///< Follows the links.
    };

    Mode mode = Mode::Automatic;
    Ref<Selectable> up;
    Ref<Selectable> down;
    Ref<Selectable> left;
    Ref<Selectable> right;

    Ref<Selectable>& Link(MoveDirection direction);
};

/// A widget that can be pressed and can hold the focus. It darkens all it shows while pressed, and fades while it is
/// not interactable.
class Selectable : public Element, public PointerHandler {
public:
    Selectable() { raycastTarget = true; }

    bool interactable = true;
    Navigation navigation;

    /// Active, enabled and interactable, and no group above says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    void Select();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    /// A click, or the submit action while it has the focus.
    virtual void OnSubmit() {}
    /// True when it used the move itself, so that the focus stays.
    virtual bool OnMove(MoveDirection) { return false; }
    virtual void OnDeselect() {}
    /// Looks pressed for a moment.
    void Flash() { _shade = 1; }
    void Affect(View& view) const override;

protected:
    void Update() override;
    void OnDisable() override;
    void SetPressed(bool pressed) { _pressed = pressed; }

private:
    bool _pressed = false;
    float _shade = 0;
};

class Button : public Selectable {
public:
    Event<> onClick;
    /// Either may be empty.
    Ref<Image> background;
    Ref<Text> label;

    /// `button.OnClick(this, &Dialog::OnSlotClicked, 2)`
    template <class T, class Method, class... Args>
    Button& OnClick(T* owner, Method method, Args... args)
    {
        onClick.Add(owner, std::bind_front(method, owner, std::move(args)...));
        return *this;
    }

    void OnSubmit() override { onClick(); }
};

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    /// Active while the toggle is on.
    Ref<Object> checkmark;
    Ref<Text> label;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    void OnSubmit() override { SetOn(!_on); }

private:
    bool _on = false;
};

/// A value from 0 to 1 along the object's width.
class Slider : public Selectable, public DragHandler {
public:
    Event<float> onValueChanged;
    /// Stretched from the left to the value.
    Ref<Object> fill;
    /// Centred on the value.
    Ref<Object> handle;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { _value = std::clamp(value, 0.0f, 1.0f); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    bool OnMove(MoveDirection direction) override;
    void Arrange(Vec2 size, float canvasScale) override;
    void Affect(View&) const override {}

private:
    float _value = 0;
};

} // namespace zarnok::ui
