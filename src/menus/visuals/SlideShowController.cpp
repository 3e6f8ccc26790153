/*
 * Prepares the menu video at start and polls until it can play; separately, enabling the slide
 * show stops the intro.
 */
#include "menus/visuals/SlideShowController.h"

#include "frame/GameManager.h"
#include "menus/visuals/MainMenuIntro.h"

namespace zarnok {

void SlideShowController::SetIsEnable(bool enable)
{
    _isEnable = enable;
    if (enable)
        _mainMenuFadeInAnimator->StopPlayback();
}

void SlideShowController::Start()
{
    _videoController->source = "Video/StartMenuVideo.mp4";
    _videoController->SetMuted(!GameManager::soundSetting);
    _videoController->Prepare();
    StartRoutine(PlayOncePreparedIE());
}

Routine SlideShowController::PlayOncePreparedIE()
{
    constexpr int kChecks = 15;
    // The first check comes at once and the last after 14 seconds; if that fails too, the video is
    // not started.
    for (int check = 0; check < kChecks; ++check) {
        if (_videoController->IsPrepared()) {
            _videoController->Play();
            co_return;
        }
        co_await Seconds(1);
    }
}

} // namespace zarnok
