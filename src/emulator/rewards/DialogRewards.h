#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

class InGameAdsFeature;

/// Lists the rewards of the running game. It stays open beneath the dialogs that offer and grant one.
class DialogRewards final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;

    void OnButtonClick(int pos);
    void OnGetInfoClick();

private:
    ui::Button& AddRewardButton(int pos, std::string_view key, std::string_view spritePath);
    void LinkButtons(const std::vector<ui::Button*>& rewards);

    Ref<InGameAdsFeature> inGameAdsFeature;
    Ref<Object> listButtons;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> infoButton;
};

} // namespace zarnok
