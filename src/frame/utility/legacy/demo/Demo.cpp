#include "frame/utility/legacy/demo/Demo.h"

#include "frame/theme/Theme.h"
#include "frame/utility/legacy/demo/DemoPanels.h"
#include "frame/utility/legacy/vexo/MyVexoDialogs.h"
#include "frame/utility/legacy/vexo/MyVexoManager.h"
#include "platform/scene/World.h"

namespace zarnok {
namespace {

void CreateCanvases()
{
    theme::Backdrop(ui::Builder::RootCanvas("Background", -100));
    ui::Builder::RootCanvas("Canvas");
    ui::Builder::RootCanvas("CanvasOnTop");
}

} // namespace

void demo::CreateStartScene()
{
    RegisterTemplates();
    World::RegisterScene("MainMenu", CreateCanvases);
    World::RegisterScene("Gameplay", CreateCanvases);
    auto& start = World::CreateRoot("VexoStart").Add<MyVexoStart>();
    start.mDefaultScene = MyVexoIds::ESceneID::Gameplay;
    start.mDefaultPanel = MyVexoIds::EPanelID::SplashPanel;
}

void MyVexoManager::_InitScene()
{
    using std::make_unique;
    using enum EPanelID;

    // The flags: initialised while the scene loads, touch effect, HUD.
    MyVexoScene& menu = *mListScene.emplace_back(make_unique<MyVexoScene>(ESceneID::MainMenu, "MainMenu"));
    menu.AddPanel(make_unique<TestMainHUDPanel>(MainHUDPanel, "MainHUDPanel", true, false, true));
    menu.AddPanel(make_unique<TestMainMenuPanel>(MainMenuPanel, "MainMenuPanel", true, true));
    menu.AddPanel(make_unique<TestTimerPanel>(TimerPanel, "TimerPanel", false, false));
    menu.AddPanel(make_unique<TestMacroPanel>(MacroPanel, "MacroPanel", false, false));
    menu.AddPanel(make_unique<TestLocalizationPanel>(LocalizationPanel, "LocalizationPanel", false, false));
    menu.AddPanel(make_unique<TestPoolPanel>(PoolPanel, "PoolPanel", false, false));
    menu.AddPanel(make_unique<TestDrawPanel>(DrawPanel, "DrawPanel", false, false));

    MyVexoScene& play = *mListScene.emplace_back(make_unique<MyVexoScene>(ESceneID::Gameplay, "Gameplay"));
    play.AddPanel(make_unique<TestSplashPanel>(SplashPanel, "SplashScreenPanel", false, false));
}

std::unique_ptr<MyVexoPopup> MyVexoManager::_CreatePopup(EPopupID popupID)
{
    switch (popupID) {
    case EPopupID::DialogWithoutButtons:
        return std::make_unique<MyVexoDialogWithoutButtons>();
    case EPopupID::DialogWith1Button:
        return std::make_unique<MyVexoDialogWith1Button>();
    case EPopupID::DialogWith2Buttons:
        return std::make_unique<MyVexoDialogWith2Buttons>();
    case EPopupID::CustomPopup:
        return std::make_unique<TestCustomPopup>();
    case EPopupID::Empty:
        break;
    }
    return nullptr;
}

} // namespace zarnok
