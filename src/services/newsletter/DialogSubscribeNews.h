#pragma once

#include "services/newsletter/DialogSubscribeForm.h"

namespace zarnok {

namespace ui {
class InputField;
}

/// The older sign-up form, which asks for an address and two agreements.
class DialogSubscribeNews final : public DialogSubscribeForm {
public:
    /// Gets the address.
    Action onSubscribe;

    void Build(ui::Builder ui) override;
    void OnButtonOkClicked();

private:
    void Awake() override;
    void UpdateOkButton();

    Ref<ui::InputField> _emailInputField;
    Ref<ui::Text> _txtError;
    Ref<ui::Toggle> _privacyPolicy1;
    Ref<ui::Toggle> _privacyPolicy2;
    Ref<ui::Toggle> _doNotShowThisAgain;
    Ref<ui::Button> _okButton;
};

} // namespace zarnok
