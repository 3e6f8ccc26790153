#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// The picture's filter and its pixel-perfect switch. A running game follows at once.
class DialogGraphicsSettings final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

private:
    void OnEnable() override { ShowSettings(); }
    void OnFilterOptionPressed();
    void OnPixelPerfectPressed();
    void Announce(std::string_view event);
    void ShowSettings();

    Ref<ui::Text> mTxtGraphicFilter;
    Ref<ui::Text> mTxtPixelPerfect;
};

} // namespace zarnok
