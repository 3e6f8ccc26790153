#pragma once

#include "platform/ui/Canvas.h"

namespace zarnok {

/// The main menu's opening: the logo flies in and shudders to a halt, then the controls fade in. Its events go to the
/// `MainMenuAnimator` on its object.
class MainMenuIntro final : public Component {
public:
    MainMenuIntro(Ref<Object> logo, Ref<ui::CanvasGroup> controls)
        : _logo(std::move(logo)), _controls(std::move(controls))
    {
    }

    /// Jumps to the last pose.
    void StopPlayback();

private:
    void Awake() override { Pose(); }
    void Update() override;
    void Pose();

    Ref<Object> _logo;
    Ref<ui::CanvasGroup> _controls;
    float _time = 0;
};

} // namespace zarnok
