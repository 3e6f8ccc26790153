/*
 * Ties each scene name to the function that builds the scene. The functions are passed, not
 * called, so registering builds no scene.
 */
#include "app/App.h"
#include "app/SplashScene.h"
#include "emulator/PlayGameScene.h"
#include "frame/scenes/BaseGameScene.h"
#include "frame/startup/LogoKolmar.h"
#include "frame/utility/legacy/demo/Demo.h"
#include "menus/MainMenuScene.h"
#include "menus/legacy/ChooseGameScene.h"
#include "platform/scene/World.h"
#include "services/consent/AgeGateScene.h"

namespace zarnok {

void app::RegisterScenes()
{
    // Uses the constant from `App.h`, so the name that is registered and the one that a caller
    // loads first cannot drift apart.
    World::RegisterScene(kFirstScene, LogoKolmar::CreateScene);
    World::RegisterScene("Splash", BaseGameScene::CreateScene<SplashScene>);
    World::RegisterScene("AgeGate", BaseGameScene::CreateScene<AgeGateScene>);
    World::RegisterScene("MainMenu", BaseGameScene::CreateScene<MainMenuScene>);
    // The names are plain strings that other code repeats, such as the benchmarks' "expect scene
    // Game", so a renamed scene has to be renamed there too.
    World::RegisterScene("Game", PlayGameScene::Create);
    World::RegisterScene("ChooseGame", BaseGameScene::CreateScene<ChooseGameScene>);
    World::RegisterScene("UtilityDemo", demo::CreateStartScene);
}

} // namespace zarnok
