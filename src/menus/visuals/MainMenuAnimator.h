#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

class SlideShowController;

/// Receives the events of the main menu's opening animation.
class MainMenuAnimator final : public Component {
public:
    explicit MainMenuAnimator(Ref<SlideShowController> slideShow) : _slideShow(std::move(slideShow)) {}

    static void PlayFlySfx();
    static void PlayStMapSfx();
    static void PlayHoodUpSfx();
    void StopVideo();
    /// The animation is over, which the cross-promotion carousel waits for.
    void EnableSlideShow();

private:
    Ref<SlideShowController> _slideShow;
};

} // namespace zarnok
