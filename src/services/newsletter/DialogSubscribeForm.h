#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// What the two sign-up forms share.
class DialogSubscribeForm : public BaseGameDialog {
public:
    void OnButtonShowPrivacyPolicyClicked(const std::string& data);
    void OnCloseAllDialog();

protected:
    ui::Button& PrivacyPolicyLink(ui::Builder parent);

private:
    void OnUpdateDialog() override;
};

} // namespace zarnok
