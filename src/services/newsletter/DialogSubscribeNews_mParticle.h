#pragma once

#include "services/newsletter/DialogSubscribeForm.h"

namespace zarnok {

class SubscribeInputField;

/// The newsletter's sign-up form. It stays open after `onSubscribe`, so that a failed sign-up can be sent again.
class DialogSubscribeNews_mParticle final : public DialogSubscribeForm {
public:
    std::function<void(const std::string& email, const std::string& dob, const std::string& country,
                       const std::string& platforms, const std::string& language)>
        onSubscribe;

    void Build(ui::Builder ui) override;
    void OnBecomeForeground() override;
    void OnButtonOkClicked();

private:
    void Awake() override;
    void UpdateOkButton();
    void PickOne(SubscribeInputField& field, std::string& code, std::string choices, std::string_view titleKey);
    void PickPlatforms();
    std::optional<std::string> CheckDateOfBirth();

    Ref<SubscribeInputField> _email;
    Ref<SubscribeInputField> _dob;
    Ref<SubscribeInputField> _country;
    Ref<SubscribeInputField> _preffered;
    Ref<SubscribeInputField> _language;
    Ref<ui::Toggle> _agreement;
    Ref<ui::Button> _okButton;
    /// Where the focus returns to after a picker or a message.
    Ref<ui::Selectable> _focus;

    std::string _countryCodeSelected;
    std::string _languageCodeSelected;
    std::string _platformsSelected;
};

} // namespace zarnok
