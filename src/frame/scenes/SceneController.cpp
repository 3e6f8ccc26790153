/*
 * Swaps scenes behind a full-screen colour and finds the controller of each scene that has loaded.
 * ChangeScene starts the fade, which holds the next scene back until the screen is covered.
 * World::sceneLoaded then starts AdoptSceneIE, which records the scene's controller as current and
 * calls its OnLoaded.
 */
#include "frame/scenes/SceneController.h"

#include "frame/audio/AudioController.h"
#include "platform/scene/World.h"

namespace zarnok {

void SceneFader::Awake()
{
    constexpr int kInFrontOfEverything = 10000;
    const auto ui = ui::Builder(object()).Child("Fader").Hidden();
    ui.Add<ui::Canvas>(kInFrontOfEverything);
    _fader = &ui.Add<ui::Image>();
    _fader->raycastTarget = true;
}

void SceneFader::FadeLoadScene(std::string sceneName, float duration, Color fadeColor, std::function<void()> onDone)
{
    // A change that interrupts another keeps the alpha already reached, so the cover does not jump
    // back to clear.
    if (!IsFading())
        _fader->SetRenderedAlpha(0);
    _fader->color = fadeColor;
    _change.Stop();
    // Half the time covers and half uncovers: ChangeScene's 0.5 s gives 0.25 s each way.
    _change = StartRoutine(FadeLoadSceneIE(std::move(sceneName), duration / 2, std::move(onDone)));
}

Routine SceneFader::FadeLoadSceneIE(std::string sceneName, float half, std::function<void()> onDone)
{
    HeldScene next = World::LoadSceneHeldBack(std::move(sceneName));
    const Ref<AudioController> audio = AudioController::instance();

    _fader->SetActive(true);
    _fader->CrossFadeAlpha(1, half);
    if (audio)
        audio->FadeDown(half);
    co_await Seconds(half);
    // The cover is made fully opaque and given a frame before the new scene may appear, so the
    // switch itself stays hidden.
    _fader->SetRenderedAlpha(1);
    co_await NextFrame();

    next.AllowActivation();
    _fader->CrossFadeAlpha(0, half);
    if (audio)
        audio->FadeUp(half);
    co_await Seconds(half);
    _fader->SetActive(false);
    if (onDone)
        onDone();
}

void SceneController::Awake()
{
    CorvaneMonoSingleton::Awake();
    _sceneFader = &object().Add<SceneFader>();
    World::sceneLoaded.Add(this, [this] { StartRoutine(AdoptSceneIE()); });
}

void SceneController::ChangeScene(std::string sceneName)
{
    _sceneFader->FadeLoadScene(std::move(sceneName), 0.5f, {0, 0, 0, 1});
}

Routine SceneController::AdoptSceneIE()
{
    co_await NextFrame();
    const auto roots = World::SceneRoots();
    const auto tagged = std::ranges::find(roots, "Canvas", &Object::tag);
    if (tagged != roots.end())
        (*tagged)->SetActive(true);
    _currentGameScene = tagged != roots.end() ? (*tagged)->Get<BaseGameScene>() : nullptr;
    if (!_currentGameScene)
        _currentGameScene = World::Find<BaseGameScene>();
    if (!_currentGameScene)
        co_return;

    // The scene is already recorded as current, so code run by OnLoaded can reach it through
    // CurrentGameScene. Dialogs that waited for the load are added here.
    _currentGameScene->OnLoaded({});
    // A dialog that opened meanwhile is the one in front.
    if (!_currentGameScene->GetCurrentDialog())
        _currentGameScene->OnBecomeForeground();
}

} // namespace zarnok
