#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// A spinner with a title. Its cancel button is hidden until `SetActiveButton`.
class DialogLoading : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;

    void SetActiveButton(bool status);
    void OnButtonClicked();
    /// Closes it, if it is the top dialog.
    void FinishedLoading(const std::string& data = {}) { OnCloseClicked(data); }

    Ref<ui::Text> txtTitle;
    Ref<ui::Text> txtButtonDone;
    Action loadingCancelAction;
    std::string customData;
};

} // namespace zarnok
