#pragma once

#include "platform/ui/Builder.h"
#include "platform/ui/InputField.h"

namespace zarnok {

/// A field of the sign-up form with its title and its error line. It is typed in, or filled by a picker.
class SubscribeInputField final : public Component {
public:
    static SubscribeInputField& CreateTyped(ui::Builder parent, std::string name, std::string_view titleKey,
                                            std::string_view placeholderKey);
    static SubscribeInputField& CreatePicker(ui::Builder parent, std::string name, std::string_view titleKey);

    /// Null for a picker.
    Ref<ui::InputField> input;
    /// Null for a typed field.
    Ref<ui::Button> btn;

    /// Does nothing for a typed field.
    void SetOnClickListener(std::function<void()> onClick);
    /// What a picker has chosen.
    void ShowChoice(std::string_view text);
    /// The error goes away when the field is edited.
    void SetError(std::string_view errorText);

private:
    void AddErrorLine();

    Ref<ui::Text> _error;
};

} // namespace zarnok
