/*
 * Keeps a chosen index within the options and, when pressed, opens a popup below its own object in
 * the tree. A press on an option closes the popup first and then sets the value; a press outside
 * only closes it.
 */
#include "platform/ui/Dropdown.h"

#include "platform/graphics/Screen.h"

namespace zarnok::ui {

void Dropdown::SetOptions(std::vector<std::string> options)
{
    _options = std::move(options);
    // Clamps the old index to the new options without an event: index 4 becomes 2 when three are
    // left.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value)
{
    const int before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        onValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int value)
{
    // Without options the value is 0, which is no valid index, hence the test for empty below.
    _value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    if (captionText)
        captionText->SetText(_options.empty() ? "" : captionPrefix + _options[_value]);
}

void Dropdown::Hide()
{
    if (!IsOpen())
        return;
    // Makes `IsOpen` false at once, whenever the object itself goes.
    _popup->SetActive(false);
    _popup->Destroy();
    if (IsActiveAndEnabled())
        Select();
}

void Dropdown::Affect(View& view) const
{
    // The popup inherits this view, so `Selectable`'s effect on it would reach the open list too.
    if (!IsOpen())
        Selectable::Affect(view);
}

void Dropdown::OnSubmit()
{
    if (IsOpen() || _options.empty())
        return;
    constexpr int kInFrontOfDialogs = 100;
    constexpr float kBeyondTheScreen = 1e4f;

    const Assembly assembly;
    Builder popup = Builder(object()).Child("Popup").Floating().Stretch();
    _popup = popup;
    popup.Add<Canvas>(kInFrontOfDialogs);

    auto& outside = popup.Child("Blocker").Stretch(Insets::All(-kBeyondTheScreen)).Add<Button>();
    outside.OnClick(this, &Dropdown::Hide).navigation.mode = Navigation::Mode::None;

    // The list opens towards the middle of the screen, where there is room.
    const float side = object().ScreenRect().Center().y > screen::Size().y / 2 ? 0 : 1;
    Builder list = popup.Child("List");
    // In the upper half of the screen `side` is 0: the list's top edge (pivot 1) hangs from the
    // dropdown's bottom edge and it grows downwards. In the lower half all of this is reversed.
    list.object().transform = {.anchorMin = {0, side}, .anchorMax = {1, side}, .pivot = {0.5f, 1 - side}};
    list.Add<ContentSizeFitter>();
    buildList(list, _options, _value);

    // Buttons are numbered as they are found, so an extra one in the list would shift the options
    // after it.
    for (int index = 0; Button * item : list.object().GetAllInChildren<Button>()) {
        if (index == _value)
            item->Select();
        item->OnClick(this, &Dropdown::Choose, index++);
    }
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Choose(int value)
{
    // Closing gives the focus back to the dropdown, so it comes first: listeners then see a closed
    // list and may move the focus on.
    Hide();
    SetValue(value);
}

} // namespace zarnok::ui
