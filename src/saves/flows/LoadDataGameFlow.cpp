/*
 * Starts play from a chosen slot in small steps. Each `UpdateFlow` takes the pending state and
 * leaves NONE behind, so a step runs once. The account check and the dialog only set the next
 * state, which a later update then carries out.
 */
#include "saves/flows/LoadDataGameFlow.h"

#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "menus/MainMenuScene.h"
#include "saves/GameSave.h"

namespace zarnok {

void LoadDataGameFlow::OnStartFlow(int index)
{
    DataGameFlow::OnStartFlow(index);
    _state = LoadGameFlow::START_LOAD;
}

void LoadDataGameFlow::UpdateFlow()
{
    switch (std::exchange(_state, LoadGameFlow::NONE)) {
    case LoadGameFlow::NONE:
        return;
    case LoadGameFlow::START_LOAD:
        return Validate();
    case LoadGameFlow::LOAD:
        return ContinueSavedGame();
    }
}

void LoadDataGameFlow::Validate()
{
    if (NetworkManager::IsConnect())
        CheckAccount([this] { _state = LoadGameFlow::LOAD; });
    else
        GameManager::CreateNoInternetSignInRequiredDialog(
            Guard([this](const std::string&) { _state = LoadGameFlow::START_LOAD; }));
}

void LoadDataGameFlow::ContinueSavedGame()
{
    // The scene is tested first, so a call without a scene does not use up the one start that
    // `_playIsStarting` allows.
    if (!GameManager::mainMenuScene || std::exchange(_playIsStarting, true))
        return;
    GameSave& saves = GameSave::Instance();
    saves.mCurFilePath = saves.GetSlotPath(Slot());
    saves.CheatEnabled = saves.GetSlotCheatStatus(Slot());
    GameManager::modePlay = GameManager::PlayingMode::Single;
    GameManager::mainMenuScene->regionStart()->StartCorvane();
}

} // namespace zarnok
