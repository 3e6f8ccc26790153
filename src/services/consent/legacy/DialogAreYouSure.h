#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// Lets the player pick one of the two kinds of ads.
class DialogAreYouSure final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;

    void OnBtnSubmitPressed();
    void OnBtnBackPressed() { Answer(BUTTON_ACTION_NEGATIVE); }

private:
    void Awake() override;
    void Choose(bool generic);

    Ref<ui::Text> titleText;
    Ref<ui::Text> content;
    Ref<ui::Toggle> toggleGeneric;
    Ref<ui::Toggle> toggleInterestBased;
};

} // namespace zarnok
