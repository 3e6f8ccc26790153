#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// A message with one button.
class DialogConfirmation : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;
    void OnOpen(const std::string& data) override;

    void OnButtonClicked();
    void ActiveCloseButton(bool isActive) { btnClose->SetActive(isActive); }
    void SetHeaderVisibility(bool shouldShow) { header->SetActive(shouldShow); }
    void setAlignLeft(ui::TextAnchor textAnchor) { txtContent->alignment = textAnchor; }
    /// Closes it, if it is the top dialog, without running either action.
    void FinishedLoading(const std::string& /*data*/ = {}) { OnCloseClicked("true"); }

    Ref<ui::Text> txtTitle;
    Ref<ui::Text> txtContent;
    Ref<ui::Text> txtPositiveButton;
    Ref<Object> header;
    Ref<ui::Button> btnClose;
    Ref<ui::Button> btnOK;
    /// The open data, which `confirmAction` is given.
    std::string confirmData;
    Action confirmAction;
};

} // namespace zarnok
