/*
 * Gives the scene just a backdrop, since the steps are dialogs.
 */
#include "frame/theme/Theme.h"
#include "services/consent/AgeGateScene.h"

namespace zarnok {

void AgeGateScene::Build(ui::Builder ui)
{
    theme::Backdrop(ui);
}

} // namespace zarnok
