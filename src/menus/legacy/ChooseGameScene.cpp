/*
 * Builds a row of game covers at start and turns a click on one into the selected game's index,
 * ROM name and display name before it loads the main menu. Clicks and the back action share the
 * inherited button lock, so that one of them shuts out the other for a moment.
 */
#include "menus/legacy/ChooseGameScene.h"

#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/scenes/SceneController.h"
#include "input/navigation/ControlNavigationHandler.h"
#include "input/navigation/EventSystemV2.h"
#include "platform/Application.h"

namespace zarnok {

void ChooseGameScene::Awake()
{
    InitCoverOfGame();
    if (!CheckForcedUpdate())
        FinishStart();
}

void ChooseGameScene::OnEnable()
{
    GameManager::chooseGameScene = this;
}

void ChooseGameScene::InitCoverOfGame()
{
    constexpr int kCoversThatFit = 3;
    const int count = static_cast<int>(GameConfigs::romNames.size());

    std::vector<ui::Button*> covers(count);
    for (int i = 0; i < count; ++i)
        covers[i] = &BuildCover(fmt::format("Cover/Cover{0}", i + 1)).OnClick(this, &ChooseGameScene::chooseGame, i);
    // The links need every cover to exist, hence a second loop. They wrap round: with 4 covers,
    // cover 0 has (0 + 4 - 1) % 4 = 3 on its left and cover 3 has (3 + 1) % 4 = 0 on its right.
    // Adding count keeps the left index from going negative.
    for (int i = 0; i < count; ++i)
        covers[i]->navigation = {.mode = ui::Navigation::Mode::Explicit,
                                 .left = covers[(i + count - 1) % count],
                                 .right = covers[(i + 1) % count]};
    _coverScrollRect->horizontal = count > kCoversThatFit;
    ControlNavigationHandler::Instance()->SetNewStateName(object());
}

void ChooseGameScene::Update()
{
    MenuScene::Update();
    CheckForcedUpdate();
    if (EventSystemV2::WasEscapeReleased() || EventSystemV2::Actions().Cancel.WasPerformedThisFrame())
        OnBackButton();
}

void ChooseGameScene::OnBackButton()
{
    if (!TryLockButtons())
        return;
    // While the forced-update dialog is up, back quits without asking. Otherwise the question
    // needs the scene to be in front, so that it does not open over another dialog.
    if (dialogForceUpdateNewVersion)
        application::Quit();
    else if (IsForeground())
        AskToExit();
}

void ChooseGameScene::chooseGame(int indexGame)
{
    if (!TryLockButtons())
        return;
    GameConfigs::SetIndexGame(indexGame);
    // Indices count from 0 but the ROM names from 1, so index 0 selects ROMS/R_1EN.
    GameConfigs::selectedRomName = fmt::format("ROMS/R_{0}EN", indexGame + 1);
    // An index past the alias list, or an empty alias, leaves gameName as it was.
    if (indexGame < std::ssize(GameConfigs::romAlias) && !GameConfigs::romAlias[indexGame].empty())
        GameConfigs::gameName = GameConfigs::romAlias[indexGame];
    SceneController::instance()->ChangeScene("MainMenu");
}

void ChooseGameScene::checkCallbackFromGameCenter()
{
    GameManager::CreateEnableGameCenterDialog(false);
}

} // namespace zarnok
