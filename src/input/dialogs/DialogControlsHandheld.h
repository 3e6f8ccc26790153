#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// Shows a gamepad and what its buttons do, and leads to the remap dialog.
class DialogControlsHandheld final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

    void OnCustomizeButtonClicked();
    void OnBtnBackClicked() { OnCloseClicked("true"); }
    void SetButtonLayout(int layout) const { secondLine->SetActive(layout == 6); }

private:
    void OnEnable() override;

    /// The second row of a six-button pad.
    Ref<Object> secondLine;
    /// Each action's code, and the label that names its button.
    std::vector<std::pair<std::string, Ref<ui::Text>>> _buttonNames;
    Ref<ui::Text> _txtHold;
};

} // namespace zarnok
