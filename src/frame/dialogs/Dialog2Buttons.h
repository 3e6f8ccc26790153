#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// A question with two answers. Open data such as {"negativeColor":"Blue"} recolours the buttons.
class Dialog2Buttons : public BaseGameDialog {
public:
    enum class BackgroundColor { Red, Green, Blue };
    enum class Layout {
        YesNo,
        TwoOptions ///< Two equal choices, one above the other.
    };

    explicit Dialog2Buttons(Layout layout = Layout::YesNo) : _layout(layout) {}

    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;

    void OnButtonYesClicked();
    void OnButtonNoClicked();
    /// The close button.
    void OnCloseAllDialog();
    void ActiveCloseButton(bool isActive) { btnClose->SetActive(isActive); }
    void UpdateBackground(ui::Image& image, BackgroundColor color) const;

    Ref<ui::Text> txtTitle;
    Ref<ui::Text> txtContent;
    Ref<ui::Text> txtButtonNamePositive;
    Ref<ui::Text> txtButtonNameNegative;
    Ref<ui::Image> bgPositiveButton;
    Ref<ui::Image> bgNegativeButton;
    Ref<ui::Button> btnClose;
    /// By `BackgroundColor`.
    std::vector<Sprite> backgroundSprites;

    Action positiveAction;
    Action negativeAction;
    /// The open data, which every action is given.
    std::string dataString;
    bool forceCloseAllDialogsWhenClose = true;

private:
    Layout _layout;
};

} // namespace zarnok
