#pragma once

#include "platform/ui/Selectable.h"

namespace zarnok::ui {

/// One line of typed text. A gamepad enters it as an arcade enters initials: up and down change the last character,
/// right adds one, left takes one away.
class InputField final : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric, EmailAddress };

    Event<const std::string&> onValueChanged;
    ContentType contentType = ContentType::Standard;
    std::size_t characterLimit = 2000;
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    /// Pressed by Enter, for a field that ends its dialog's input.
    Ref<Selectable> confirmButton;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    bool IsEditing() const { return _editing; }
    void BeginEdit();
    void EndEdit();
    /// Adds those characters that the content type and the limit allow.
    void Type(std::string_view text);
    void Backspace();
    /// Ends the editing, and presses `confirmButton` if it can be pressed.
    void Confirm();

    void OnPointerClick(const PointerEvent& pointer) override;
    void OnSubmit() override { _editing ? EndEdit() : BeginEdit(); }
    bool OnMove(MoveDirection direction) override;
    void OnDeselect() override { EndEdit(); }

private:
    void Update() override;
    void OnDisable() override;
    std::string_view Alphabet() const;
    void Show();

    std::string _text;
    bool _editing = false;
    bool _caretShown = false;
};

} // namespace zarnok::ui
