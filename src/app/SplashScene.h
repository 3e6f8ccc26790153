#pragma once

#include "frame/scenes/BaseGameScene.h"

namespace zarnok {

/// Runs the start-up checks behind a progress bar, then leads to the main menu or to the age gate. A check that fails
/// counts like one that succeeds.
class SplashScene final : public BaseGameScene {
public:
    void Build(ui::Builder ui) override;

private:
    void Awake() override;
    void Start() override;

    Routine WaitForCrossPromoIE();
    void CountStep();
    Routine MoveBarIE();
    static Routine ContinueToMainMenu();
    static void ShowNewScene(std::string scene);

    Ref<ui::Slider> _slider;
    int _fullValue = 0;
    int _countProcessInit = 0;
    RoutineHandle _countCorou;
};

} // namespace zarnok
