#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// The legal lines, the credits, and links to the terms and the privacy policy.
class DialogInformation final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

    void OnBtnCreditsClicked();
    void OnBtnFAQClicked();
    void OnBtnTermsOfServiceClicked();
    void OnBtnPrivacyPolicyPolicyClicked();

private:
    void Start() override;
    void OpenInBrowser(const std::string& link, void (DialogInformation::*retry)());

    Ref<ui::Button> _btnFAQ;
    Ref<ui::Text> _textLegal;
};

} // namespace zarnok
