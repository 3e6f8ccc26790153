/*
 * Stacks a backdrop, a logo above the centre and a progress bar near the bottom, whose address
 * stays in _slider for later updates.
 */
#include "app/SplashScene.h"
#include "frame/theme/Theme.h"
#include "menus/visuals/Logos.h"

namespace zarnok {

void SplashScene::Build(ui::Builder ui)
{
    theme::Backdrop(ui).color = theme::kDimText;
    ui::Builder(theme::Picture(ui, "Logo", Sprite::Load("Textures/logo")))
        .Pin(ui::kCenter, {0, 110})
        .Add<GameLogo_AutoSetNativeSize>();
    _slider = &theme::ProgressBar(ui, "Progress");
    ui::Builder(*_slider).Pin(ui::kBottom, {0, 80}).Width(560);
}

} // namespace zarnok
