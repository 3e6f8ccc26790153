/*
 * Builds the fixed parts of the rewards dialog and, later, a tile for each reward. Build must run
 * before AddRewardButton, which places its tiles in the row stored here.
 */
#include "emulator/Tile.h"
#include "emulator/rewards/DialogRewards.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void DialogRewards::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("_DIALOG_REWARDS_TITLE");
    listButtons = panel.Body().Child("Rewards").Row(theme::kGap);
    infoButton = &theme::Button(panel.Footer(), "BtnInfo", "_DIALOG_REWARDS_HOW", theme::ButtonStyle::Plain, "info")
                      .OnClick(this, &DialogRewards::OnGetInfoClick);
    // The close and info buttons are both kept because LinkButtons later connects them with the
    // rewards.
    closeButton = &CloseOnClick(panel.CloseButton());
}

ui::Button& DialogRewards::AddRewardButton(int pos, std::string_view key, std::string_view spritePath)
{
    constexpr float kTileHeight = 240;
    auto& button = Tile(*listButtons, fmt::format("BtnReward{}", pos), key, Sprite::Load(spritePath));
    ui::Builder(button).Grow().Height(kTileHeight);
    // The position is bound to the click, so what a tile grants does not depend on its place in
    // the row.
    return button.OnClick(this, &DialogRewards::OnButtonClick, pos);
}

} // namespace zarnok
