#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// Shown while a remap waits for a pad button. It gives up when a pad is unplugged.
class DialogButtonRecognition final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    /// With "showbuttondelay" in the data, the capture starts once the press that opened this has had time to end.
    void OnLoaded(const std::string& data) override;
    void OnClose(const std::string& data) override;

    static void EnableMapping();
    void ShowActiveButton() { SetActiveButton(true); }
    /// Shows or hides the button that gives up.
    void SetActiveButton(bool status);
    void OnButtonClicked();
    void FinishedLoading() { OnCloseClicked("true"); }

    Ref<ui::Text> txtTitle;
    Action loadingCancelAction;

private:
    Ref<ui::Button> _btnDone;
    RoutineHandle _delayedStart;
};

} // namespace zarnok
