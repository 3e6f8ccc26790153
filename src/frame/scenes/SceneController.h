#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "frame/scenes/BaseGameScene.h"

namespace zarnok {

/// Hides a scene change behind a full-screen colour, and fades the music with it.
class SceneFader final : public Component {
public:
    /// A change under way gives way to this one.
    void FadeLoadScene(std::string sceneName, float duration, Color fadeColor, std::function<void()> onDone = {});
    bool IsFading() const { return _change.IsRunning(); }

private:
    void Awake() override;
    Routine FadeLoadSceneIE(std::string sceneName, float half, std::function<void()> onDone);

    Ref<ui::Image> _fader;
    RoutineHandle _change;
};

/// Adopts each scene's controller, one frame after the scene has loaded.
class SceneController final : public CorvaneMonoSingleton<SceneController> {
public:
    /// Null between a scene's end and the adoption of the next.
    static BaseGameScene* CurrentGameScene() { return instance() ? instance()->_currentGameScene.get() : nullptr; }

    void ChangeScene(std::string sceneName);
    bool IsChangingScene() const { return _sceneFader->IsFading(); }

private:
    void Awake() override;
    Routine AdoptSceneIE();

    Ref<BaseGameScene> _currentGameScene;
    Ref<SceneFader> _sceneFader;
};

} // namespace zarnok
