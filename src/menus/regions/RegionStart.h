#pragma once

#include "menus/regions/Region.h"

namespace zarnok {

class MainMenuScene;

/// The start button, and the one way from the menu into play.
class RegionStart final : public Region {
public:
    Ref<MainMenuScene> mainMenu;

    bool lockAllButtons() const;
    void SetLockAllButtons(bool locked);

    /// Leaves for "Game" in the next frame; safe from any thread. Set the play mode and the save to load first.
    void StartCorvane(const std::string& data = {});
    void StartNewGame(const std::string& data = {});

    void OnBtnStartClicked();
    /// Opens the start-game dialog if asked to, and the rate-us question if it is due.
    void GoToActionPhase(bool shouldReopenStartGameDialog);

private:
    void LeaveMenu();
    void ResumeLocalSave(const std::string& data);
    void StartOver(const std::string& data);
    void OpenAppStoreAndStartCorvane(const std::string& data);
    void OpenFeedbackDialog(const std::string& data);
};

} // namespace zarnok
