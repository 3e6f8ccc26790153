#pragma once

#include "frame/GameManager.h"
#include "menus/MainMenuScene.h"

/// The main menu's button lock, which the dialogs that lead into play obey.
namespace zarnok::menulock {

inline bool IsOn()
{
    return GameManager::mainMenuScene && GameManager::mainMenuScene->lockAllButtons;
}

inline void ReleaseSoon()
{
    if (MainMenuScene* menu = GameManager::mainMenuScene)
        menu->CallActionDelay([menu] { menu->lockAllButtons = false; }, 0.5f);
}

} // namespace zarnok::menulock
