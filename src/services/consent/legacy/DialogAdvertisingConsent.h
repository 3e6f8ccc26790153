#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// Asks about interest-based ads with a plain yes or no.
class DialogAdvertisingConsent final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;

    void OnBtnYesPressed() { Answer(BUTTON_ACTION_POSITIVE_DEFAULT); }
    void OnBtnNoPressed() { Answer(BUTTON_ACTION_NEGATIVE); }

private:
    void Awake() override;

    Ref<ui::Text> titleText;
    Ref<ui::Text> content;
};

} // namespace zarnok
