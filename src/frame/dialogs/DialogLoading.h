#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// A spinner with a title. Its cancel button is hidden until `SetActiveButton`.
class DialogLoading : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;
    void OnBecomeForeground() override;

    void SetActiveButton(bool status);
    void OnButtonClicked();
    /// Closes it now, or as soon as no other dialog covers it.
    void FinishedLoading(const std::string& data = {});

    Ref<ui::Text> txtTitle;
    Ref<ui::Text> txtButtonDone;
    Action loadingCancelAction;
    std::string customData;

private:
    bool _isFinished = false;
};

} // namespace zarnok
