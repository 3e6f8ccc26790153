#pragma once

#include "platform/ui/Builder.h"

namespace zarnok::ui {

/// Shows the chosen one of its options, and lists them all when pressed.
class Dropdown final : public Selectable {
public:
    Event<int> onValueChanged;
    Ref<Text> captionText;
    /// Stands before the chosen option in the caption.
    std::string captionPrefix;
    /// The look of the open list: fills the empty `list` object with one button for each option, in order.
    std::function<void(Builder list, std::span<const std::string> options, int chosen)> buildList;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsOpen() const { return _popup && _popup->IsActive(); }
    void Hide();
    void Affect(View& view) const override;
    void OnSubmit() override;

private:
    void OnDisable() override;
    void Choose(int value);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Object> _popup;
};

} // namespace zarnok::ui
