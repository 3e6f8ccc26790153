#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace zarnok {

/// The banner at the bottom of the screen.
class BroltAdsBannerController : public Component {
public:
    using Action = std::function<void()>;

    /// Waits until the network has a banner, lays it out and calls `onSetupFinished`. Replaces an earlier set-up.
    /// The callbacks outlive a scene, so make them with `Bind` or `Guard`.
    void SetUp(bool isCenterOfScene, int marginRight, Action onSetupFinished = {}, Action onShow = {},
               Action onHide = {}, Action onClick = {});
    bool isSetUpped() const { return _isSetUpped; }

    void Show();
    void Hide();
    /// Hides the banner for good; this component stays.
    void Destroy();
    void SetMargin() const;

protected:
    void OnDisable() override;

private:
    Routine SetUpOnceLoaded(Action onSetupFinished);
    void OnBannerShown();
    void OnBannerHidden();
    void OnBannerClicked();

    bool _isCenterOfScene = false;
    int _marginRight = 0;
    Action _onShow;
    Action _onHide;
    Action _onClick;
    RoutineHandle _setUpRoutine;
    bool _isSetUpped = false;
};

} // namespace zarnok
