#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// Withdraws consent, and leaves the player on a note that says to restart the app.
class DialogWithdrawConsent final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;

    static void OnBtnYesPressed();

private:
    void Awake() override;

    Ref<ui::Text> content;
};

} // namespace zarnok
