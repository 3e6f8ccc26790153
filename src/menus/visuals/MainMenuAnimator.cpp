/*
 * Plays a sound for each step of the flight and passes video and slide show calls on to the
 * controller.
 */
#include "menus/visuals/MainMenuAnimator.h"

#include "frame/config/GameConfigs.h"
#include "frame/scenes/BaseGameScene.h"
#include "menus/visuals/SlideShowController.h"

namespace zarnok {

void MainMenuAnimator::PlayFlySfx()
{
    BaseGameScene::PlaySfx(AudioClip("Sounds/Fly"));
}

void MainMenuAnimator::PlayStMapSfx()
{
    BaseGameScene::PlaySfx(AudioClip("Sounds/Stamp"));
}

void MainMenuAnimator::PlayHoodUpSfx()
{
    BaseGameScene::PlaySfx(AudioClip("Sounds/Rise"));
}

void MainMenuAnimator::StopVideo()
{
    _slideShow->videoController()->Stop();
}

// The intro calls this at its end, and SetIsEnable(true) calls back into its StopPlayback.
void MainMenuAnimator::EnableSlideShow()
{
    GameConfigs::isLoadedLogo = true;
    _slideShow->SetIsEnable(true);
}

} // namespace zarnok
