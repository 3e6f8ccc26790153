/*
 * Edits one line of UTF-8 text from a keyboard or from directional moves, and shows it with a
 * blinking caret. Typing, deleting and stepping through letters all end in SetText, which stores
 * the text, refreshes the label and tells the listeners. Update blinks the caret while editing
 * lasts, and losing the focus, confirming or being disabled ends the editing.
 */
#include "platform/ui/InputField.h"

#include <utf8cpp/utf8.h>

namespace zarnok::ui {

void InputField::SetText(std::string_view text)
{
    std::string valid;
    // Broken sequences are replaced, so `_text` is always valid UTF-8, which Backspace relies on.
    // The character limit is not applied here, only in Type.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    if (valid == _text)
        return;
    _text = std::move(valid);
    Show();
    // Listeners get a copy, so one that calls SetText does not change the string it is reading.
    onValueChanged(std::string(_text));
}

void InputField::BeginEdit()
{
    Select();
    _editing = true;
}

void InputField::EndEdit()
{
    // A repeated call stops here, so Confirm followed by a loss of focus ends the editing once.
    if (!std::exchange(_editing, false))
        return;
    _caretShown = false;
    Show();
}

void InputField::Type(std::string_view text)
{
    if (!utf8::is_valid(text.begin(), text.end()))
        return;
    std::string typed = _text;
    auto length = static_cast<std::size_t>(utf8::distance(typed.begin(), typed.end()));
    // The limit counts code points, not bytes: an accented letter of two bytes takes one place.
    for (auto next = text.begin(); next != text.end() && length < characterLimit;) {
        const char32_t code = utf8::unchecked::next(next);
        const bool listed = code < 128 && (Alphabet().find(std::tolower(code)) != std::string_view::npos);
        // Standard takes anything but control characters. The other types look up the lower-case
        // form, but the letter is added as it was typed.
        if (contentType == ContentType::Standard ? code >= ' ' : listed) {
            utf8::append(code, std::back_inserter(typed));
            ++length;
        }
    }
    SetText(typed);
}

void InputField::Backspace()
{
    if (_text.empty())
        return;
    auto end = _text.end();
    utf8::unchecked::prior(end);
    SetText(std::string(_text.begin(), end));
}

void InputField::Confirm()
{
    EndEdit();
    if (confirmButton && confirmButton->IsActiveAndEnabled() && confirmButton->IsInteractable()) {
        confirmButton->Flash();
        confirmButton->OnSubmit();
    }
}

void InputField::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        BeginEdit();
}

bool InputField::OnMove(MoveDirection direction)
{
    if (!_editing)
        return false;
    const std::string_view alphabet = Alphabet();
    if (direction == MoveDirection::Left) {
        Backspace();
    } else if (direction == MoveDirection::Right || _text.empty()) {
        Type(alphabet.substr(0, 1));
    } else {
        const auto last = static_cast<char>(std::tolower(static_cast<unsigned char>(_text.back())));
        // Going down is a step of size - 1, which the remainder wraps: with ten digits, 0 becomes
        // (0 + 9) % 10 = 9, with no negative index.
        const std::size_t step = direction == MoveDirection::Up ? 1 : alphabet.size() - 1;
        // Deleting first makes room, so the last character can be changed even at the limit.
        // Listeners hear of both the shorter text and the new one.
        Backspace();
        Type(alphabet.substr((alphabet.find(last) + step) % alphabet.size(), 1));
    }
    return true;
}

void InputField::Update()
{
    Selectable::Update();
    // The caret is on for the first 0.6 of each second, and the label is redrawn just when that
    // changes.
    const bool caret = _editing && std::fmod(Clock::Now(), 1.0) < 0.6;
    if (std::exchange(_caretShown, caret) != caret)
        Show();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    _editing = false;
}

std::string_view InputField::Alphabet() const
{
    switch (contentType) {
    case ContentType::IntegerNumber:
        return "0123456789";
    case ContentType::Alphanumeric:
        return "abcdefghijklmnopqrstuvwxyz0123456789";
    case ContentType::EmailAddress:
        return "abcdefghijklmnopqrstuvwxyz0123456789@._-+!#$%&'*/=?^`{|}~";
    case ContentType::Standard:
        break;
    }
    // For Standard this is merely what the moves step through, as Type accepts far more.
    return "abcdefghijklmnopqrstuvwxyz0123456789 /@.,-?!";
}

void InputField::Show()
{
    if (label)
        label->SetText(_caretShown ? _text + "_" : _text);
    if (placeholder)
        placeholder->SetActive(_text.empty() && !_editing);
}

} // namespace zarnok::ui
