#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// Has a teenager confirm the choice that is its open data. Yes answers with that data and
/// "_BUTTON_ACTION_POSITIVE_DEFAULT", no with "BUTTON_ACTION_BACK".
class DialogCCPAConfirmation final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;
    void OnOpen(const std::string& data) override;

    void OnBtnYesPressed();
    void OnBtnNoPressed() { Answer(BUTTON_ACTION_BACK); }

private:
    void Awake() override;

    Ref<ui::Text> titleText;
    Ref<ui::Text> subTitleText;
    Ref<ui::Text> content;
    std::string _confirmData;
};

} // namespace zarnok
