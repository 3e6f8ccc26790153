#pragma once

#include "platform/video/VideoPlayer.h"

namespace zarnok {

class MainMenuIntro;

/// Starts the main menu's background video, whose soundtrack is the menu's music.
class SlideShowController final : public Component {
public:
    SlideShowController(Ref<VideoPlayer> video, Ref<MainMenuIntro> fadeInAnimator)
        : _videoController(std::move(video)), _mainMenuFadeInAnimator(std::move(fadeInAnimator))
    {
    }

    VideoPlayer* videoController() const { return _videoController; }
    bool isEnable() const { return _isEnable; }
    /// True also ends the opening animation.
    void SetIsEnable(bool enable);

private:
    void Start() override;
    Routine PlayOncePreparedIE();

    Ref<VideoPlayer> _videoController;
    Ref<MainMenuIntro> _mainMenuFadeInAnimator;
    bool _isEnable = false;
};

} // namespace zarnok
