/*
 * Takes the player from the start button into play, by way of the offline-save question or the
 * start-game dialog, and asks for a rating when that is due. The offline-save routes set the
 * save's path first, then the play mode, and then post the change of scene to the main thread. The
 * button lock lives in the main menu, not here, so mainMenu must be set before the lock or the
 * feedback route is used.
 */
#include "menus/regions/RegionStart.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "menus/MainMenuScene.h"
#include "platform/Log.h"
#include "platform/scene/MainThread.h"
#include "saves/dialogs/DialogStartGame.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {

bool RegionStart::lockAllButtons() const
{
    return mainMenu->lockAllButtons;
}

void RegionStart::SetLockAllButtons(bool locked)
{
    mainMenu->lockAllButtons = locked;
}

void RegionStart::StartCorvane(const std::string&)
{
    mainthread::Post(Bind(this, &RegionStart::LeaveMenu));
}

void RegionStart::LeaveMenu()
{
    MainMenuScene::StopMusic();
    AdsManager::instance()->bannerController()->Destroy();
    SceneController::instance()->ChangeScene("Game");
}

void RegionStart::StartNewGame(const std::string& data)
{
    GameManager::modePlay = GameManager::PlayingMode::Single;
    StartCorvane(data);
}

void RegionStart::OnBtnStartClicked()
{
    AnalyticsManager::instance()->EmulationBoot();
    // An offline save has to be dealt with first: one answer loads it, the other deletes it. The
    // start-game dialog opens only when there is none.
    if (AccountManager::instance()->HasLocalSaveForReconnect()) {
        GameManager::CreateYesNoDialog("", LoadKey("_DIALOG_TITLE_HAVE_LOCAL_SAVE_NO_INTERNET"),
                                       LoadKey("_DIALOG_CONTENT_HAVE_LOCAL_SAVE_NO_INTERNET"),
                                       LoadKey("_DIALOG_BUTTON_RESUME"), LoadKey("_DIALOG_BUTTON_START_OVER"),
                                       Bind(this, &RegionStart::ResumeLocalSave), Bind(this, &RegionStart::StartOver));
    } else {
        GoToActionPhase(true);
    }
    GameManager::PlaySfx(SFX_ID::SELECT);
}

void RegionStart::ResumeLocalSave(const std::string&)
{
    GameSave& saves = GameSave::Instance();
    // Clears the mark that OnBtnStartClicked tests, so that the question does not come up again
    // for this save.
    AccountManager::instance()->SetHasLocalSaveForReconnect(false);
    // Path and cheat status are taken from the same slot, so that the game does not run this save
    // with the cheat status of another.
    saves.mCurFilePath = saves.GetSlotPath(GameSave::kOfflineSlot);
    saves.CheatEnabled = saves.GetSlotCheatStatus(GameSave::kOfflineSlot);
    StartNewGame();
}

void RegionStart::StartOver(const std::string&)
{
    GameSave& saves = GameSave::Instance();
    AccountManager::instance()->SetHasLocalSaveForReconnect(false);
    // A failed deletion is logged and does not hold the player up: the path is cleared below, so
    // the new game does not point at the old save.
    if (const Status deleted = saves.Delete(GameSave::kOfflineSlot); !deleted)
        Warn("{}", deleted.error().message);
    saves.mCurFilePath.clear();
    StartNewGame();
}

void RegionStart::GoToActionPhase(bool shouldReopenStartGameDialog)
{
    if (shouldReopenStartGameDialog)
        GameManager::OpenDialog<DialogStartGame>();
    if (GameManager::ShouldShowRateUsDialog(GameManager::RateUsPlacement::MainMenu))
        GameManager::CreateRateUsDialog(Bind(this, &RegionStart::OpenAppStoreAndStartCorvane),
                                        Bind(this, &RegionStart::OpenFeedbackDialog), {});
}

void RegionStart::OpenAppStoreAndStartCorvane(const std::string&)
{
    GameManager::OpenAppStore_Review();
    // False, so that the way back from the review does not open another start-game dialog.
    GoToActionPhase(false);
}

void RegionStart::OpenFeedbackDialog(const std::string&)
{
    // Offline, the dialog gets this same method as its action, so a retry tests the connection
    // again.
    if (NetworkManager::IsConnect())
        mainMenu->OpenContact();
    else
        GameManager::CreateNoInternetDialog("", Bind(this, &RegionStart::OpenFeedbackDialog));
    GameManager::PlaySfx(SFX_ID::OPEN);
}

} // namespace zarnok
