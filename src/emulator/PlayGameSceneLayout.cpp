/*
 * Assembles the play scene as two canvases. The console canvas holds the callback queue, the
 * runtime and the filtered picture; the controller's canvas holds the touch controls, the pause
 * button, the rewind dialog, the signal display and the frame-rate label. `Create` joins the two
 * through pointers, and `Build` fills the references that the controller's other methods rely on.
 */
#include "emulator/CornerButton.h"
#include "emulator/DialogRewind.h"
#include "emulator/PlayGameScene.h"
#include "emulator/bridge/DelegateHandler.h"
#include "emulator/picture/GameImage.h"
#include "emulator/picture/GraphicFilter.h"
#include "emulator/rewards/InGameAdsFeature.h"
#include "frame/theme/Theme.h"
#include "input/touch/TouchControls.h"
#include "multiplayer/WifiSignalUIController.h"

namespace zarnok {

void PlayGameScene::Create()
{
    const Assembly assembly;
    // Made first, so that the runtime has started by the time the controller does.
    const auto console = ui::Builder::RootCanvas("Console", -1);
    console.object().Get<ui::Canvas>()->matchWidthOrHeight = 1;
    console.Add<DelegateHandler>();
    auto& runtime = console.Add<CorvaneManager>();
    auto& picture = console.Child("Picture").Add<GameImage>();
    picture.object().Add<GraphicFilter>(picture);
    runtime.mainTexture = &picture;

    auto& scene = CreateScene<PlayGameScene>();
    scene._corvaneManager = &runtime;
    // Has to follow `CreateScene`: the label belongs to the controller's canvas and exists only
    // once `Build` has set `_fpsDebugArea`.
    runtime.txtFPS = scene._fpsDebugArea->Get<ui::Text>();
}

void PlayGameScene::Build(ui::Builder ui)
{
    _inGameAdsFeature = &ui.Add<InGameAdsFeature>();
    BuildTouchControls(ui);

    _btnPause = &CornerButton(ui, "BtnPause", "pause").OnClick(this, &PlayGameScene::OnPauseButtonClicked);
    // Offsets count from the pinned corner, so at the top right both are negative to move the
    // button inward.
    ui::Builder(*_btnPause).Pin(ui::kTopRight, {-theme::kGap, -theme::kGap});

    const auto rewind = ui.Child("Rewind").Pin(ui::kTopLeft, {theme::kGap, -theme::kGap});
    _dialogRewind = &rewind.Add<DialogRewind>();
    _dialogRewind->Build(rewind);

    WifiSignalUIController::Create(ui).Pin(ui::kTopLeft, {theme::kMargin, -theme::kGap});

    _fpsDebugArea = ui::Builder(theme::Label(ui, "Fps", theme::TextStyle::Caption)).Pin(ui::kTop).FitContent();
}

} // namespace zarnok
