/*
 * Pairs the leaderboard button with its click handling.
 */
#pragma once

#include "menus/regions/Region.h"
#include "platform/ui/Selectable.h"

namespace zarnok {

/// The leaderboard button.
class RegionControlsAndLeaders final : public Region {
public:
    explicit RegionControlsAndLeaders(Ref<ui::Button> btnHighScore) : _btnHighScore(std::move(btnHighScore)) {}

    void UpdateLeaderboardButton();
    // Static and with a defaulted argument, so that it can be called without data and also passed
    // as a dialog's action.
    static void OnBtnSocialClicked(const std::string& data = {});

private:
    Ref<ui::Button> _btnHighScore;
};

} // namespace zarnok
