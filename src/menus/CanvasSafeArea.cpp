/*
 * Divides the menu between a left and a right panel, at the first update and again when the
 * orientation changes. LayOut stores the width before it tells the menu scene, which sets up its
 * banner from that value.
 */
#include "menus/CanvasSafeArea.h"

#include "menus/MainMenuScene.h"

namespace zarnok {

void CanvasSafeArea::Update()
{
    if (const auto orientation = screen::CurrentOrientation(); orientation != _lastOrientation) {
        _lastOrientation = orientation;
        LayOut(screen::Size().x, screen::SafeArea().size.x, orientation);
    }
}

void CanvasSafeArea::LayOut(float screenWidth, float safeWidth, screen::Orientation orientation)
{
    // With no cut-out the panels stay as they are and the scene is not told.
    if (safeWidth == screenWidth) {
        _marginRight = static_cast<int>(kPanelWidth);
        return;
    }
    constexpr float kOverlap = 10;
    float width = 0;
    // A screen 2400 wide with 2200 safe gives 200 / 2 + 280 - 10 = 370.
    if (orientation == screen::Orientation::LandscapeRight)
        width = (screenWidth - safeWidth) / 2 + kPanelWidth - kOverlap;
    else if (orientation == screen::Orientation::LandscapeLeft)
        width = kPanelWidth;

    ui::Builder(*_panelRight).Anchors(ui::kBottomRight, ui::kTopRight, {.left = -width});
    _panelLeft->transform.Stretch({.right = width});
    _marginRight = static_cast<int>(std::nearbyint(width));
    _mainMenu->OnOrientationChange();
}

} // namespace zarnok
