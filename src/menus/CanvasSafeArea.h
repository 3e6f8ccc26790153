#pragma once

#include "platform/graphics/Screen.h"
#include "platform/scene/Component.h"

namespace zarnok {

class MainMenuScene;

/// Keeps the main menu's right panel clear of a display cut-out, whichever way up the device is held.
class CanvasSafeArea final : public Component {
public:
    static constexpr float kPanelWidth = 280;

    CanvasSafeArea(Ref<Object> panelLeft, Ref<Object> panelRight, Ref<MainMenuScene> mainMenu)
        : _panelLeft(std::move(panelLeft)), _panelRight(std::move(panelRight)), _mainMenu(std::move(mainMenu))
    {
    }

    /// The right panel's width.
    int marginRight() const { return _marginRight; }
    void LayOut(float screenWidth, float safeWidth, screen::Orientation orientation);

private:
    void Update() override;

    Ref<Object> _panelLeft;
    Ref<Object> _panelRight;
    Ref<MainMenuScene> _mainMenu;
    int _marginRight = 0;
    std::optional<screen::Orientation> _lastOrientation;
};

} // namespace zarnok
