/*
 * Wires the demo's screens to the manager: entering a screen attaches click handlers by element
 * name, and a tap then asks the manager for a panel, popup, toast or scene. The per-frame hooks
 * advance timers and rewrite labels. An enter hook calls its base first, which activates the root
 * and, for panels outside the HUD, records the visit that Back relies on. The base exit hook takes
 * the click handlers off again.
 */
#include "frame/utility/legacy/demo/DemoPanels.h"

#include "frame/localization/MyLocalizationManager.h"
#include "frame/utility/legacy/vexo/MyVexoDialogs.h"
#include "frame/utility/legacy/vexo/MyVexoManager.h"
#include "frame/widgets/MyVexoButton.h"
#include "platform/Log.h"

#include <random>

namespace zarnok {
namespace {

constexpr float kWaitingSeconds = 5;
constexpr float kTimerSeconds = 3;

MyVexoManager& Manager()
{
    return MyVexoManager::Instance();
}

// Returns the popup once it is loaded but before its enter step, so the text is in place when it
// appears. The id must belong to a popup of type Dialog, because the cast is unchecked.
template <class Dialog>
Dialog& ShowDialog(MyVexoIds::EPopupID id, std::string_view content)
{
    auto& dialog = static_cast<Dialog&>(*Manager().ShowPopup(id));
    dialog.SetContent(content);
    return dialog;
}

// Gives a whole number from -reach to reach - 1, so 200 yields -200 to 199. The reach must be at
// least 1. The generator keeps its default seed, so the sequence repeats from run to run.
float RandomBelow(int reach)
{
    static std::minstd_rand generator;
    return static_cast<float>(std::uniform_int_distribution(-reach, reach - 1)(generator));
}

} // namespace

void TestMainHUDPanel::OnVexoEnter()
{
    MyVexoPanel::OnVexoEnter();
    OnClick("Back", [] {
        // With no earlier panel left this yields the current one, and asking for that leaves it in
        // place.
        if (const MyVexoPanel* previous = Manager().GetPreviousPanel())
            Manager().ShowPanel(previous->ID);
    });
    OnClick("Popup", [] { Manager().ShowPopup(EPopupID::CustomPopup); });
    OnClick("WaitingPopup", [this] {
        Manager().ShowWaitingPopup(EWaitingPopupID::Circle);
        // A second tap replaces the timer, so the five seconds start over.
        _waiting.emplace(kWaitingSeconds);
    });
    OnClick("ToastNotification", [] { Manager().ShowToastNotification("toast", EToastDuration::Short); });
    OnClick("Menu", [] { Manager().ShowPanel(EPanelID::MainMenuPanel); });
}

void TestMainHUDPanel::OnVexoUpdate(float deltaTime)
{
    if (!_waiting)
        return;
    _waiting->Update(deltaTime);
    if (_waiting->IsJustDone()) {
        _waiting.reset();
        Manager().HideWaitingPopup();
    }
}

void TestMainMenuPanel::OnVexoEnter()
{
    MyVexoPanel::OnVexoEnter();
    if (auto* timer = Find<MyVexoButton>("Timer")) {
        timer->OnEventPointerDown.Add(this, [](const auto&) { Warn("down"); });
        timer->OnEventPointerPress.Add(this, [](const auto&) { Warn("press"); });
        timer->OnEventPointerUp.Add(this, [](const auto&) { Warn("up"); });
        timer->onClick.Add(this, [] { Warn("click"); });
    }
    // The string is both the element's name and the label put on its button.
    for (const auto& [name, panel] : {std::pair{"Timer", EPanelID::TimerPanel},
                                      {"Macro", EPanelID::MacroPanel},
                                      {"Localization", EPanelID::LocalizationPanel},
                                      {"Pool", EPanelID::PoolPanel},
                                      {"Draw", EPanelID::DrawPanel}}) {
        if (auto* button = Find<MyVexoButton>(name))
            button->SetText(name);
        OnClick(name, [panel] { Manager().ShowPanel(panel); });
    }
}

void TestMainMenuPanel::OnVexoExit()
{
    MyVexoPanel::OnVexoExit();
    // The base takes handlers off onClick alone, so the three pointer events must be cleared here.
    if (auto* timer = Find<MyVexoButton>("Timer"))
        for (auto* event : {&timer->OnEventPointerDown, &timer->OnEventPointerPress, &timer->OnEventPointerUp})
            event->Remove(this);
}

void TestTimerPanel::OnVexoEnter()
{
    MyVexoPanel::OnVexoEnter();
    _timer.SetTime(kTimerSeconds);
    if (Root()) {
        // A return visit to a surviving root finds the host added earlier, so hosts do not pile up
        // on it.
        auto* host = Root()->Get<TestRoutine>();
        (host ? *host : Root()->Add<TestRoutine>()).StartRoutine(WorkIE());
    }
    MyUtilities::StartThread([] { Warn("ThreadJob"); }, [] { Warn("ThreadCallback"); });
}

void TestTimerPanel::OnVexoUpdate(float deltaTime)
{
    _timer.Update(deltaTime);
    // The cast cuts off the fraction, so 0.456 shows as 45%. Reading the routine text again here
    // is how a change made by WorkIE reaches the screen.
    SetText("Text", fmt::format("timer {}%\n{}", static_cast<int>(_timer.GetPercent() * 100), _routineText));
}

Routine TestTimerPanel::WorkIE()
{
    _routineText = "routine working";
    co_await Seconds(kTimerSeconds);
    _routineText = "routine finished";
}

void TestMacroPanel::OnVexoEnter()
{
    MyVexoPanel::OnVexoEnter();
    SetText("Text", MyUtilities::ReplaceTextMacros("My name is {name}. I'm {year_old} years old.",
                                                   {{"name", "Mika"}, {"year_old", "25"}}));
}

void TestLocalizationPanel::OnVexoEnter()
{
    using ELanguage = MyLocalizationManager::ELanguage;
    const auto load = [](ELanguage language) {
        MyLocalizationManager::LoadLanguage(language);
        MyLocalizationManager::Refresh();
    };
    MyVexoPanel::OnVexoEnter();
    OnClick("VI", [load] { load(ELanguage::vi_VN); });
    OnClick("EN", [load] { load(ELanguage::en_US); });
    // Entering the panel starts in English, whatever was picked before.
    load(ELanguage::en_US);
}

void TestPoolPanel::OnVexoEnter()
{
    using EPoolType = MyPoolManager::EPoolType;
    MyVexoPanel::OnVexoEnter();
    OnClick("UseUI", [this] { Use("ui_1", EPoolType::UI, _ui); });
    OnClick("ReturnUI", [this] { Return(_ui); });
    OnClick("UseParticle", [this] { Use("fx_1", EPoolType::Particle, _particles); });
    OnClick("ReturnParticle", [this] { Return(_particles); });
}

void TestPoolPanel::Use(const std::string& pool, MyPoolManager::EPoolType type, Objects& handedOut)
{
    Object* obj = MyPoolManager::Instance().Use(pool, type);
    if (!obj)
        return;
    obj->SetParent(MyUtilities::FindObject(Root(), "Pools"));
    // Here x falls in -200 to 199 and y in -50 to 49. The object is placed before it is activated,
    // so it does not show at its old spot.
    obj->transform.position = {RandomBelow(200), RandomBelow(50)};
    obj->SetActive(true);
    handedOut.emplace_back(obj);
}

void TestPoolPanel::Return(Objects& handedOut)
{
    // Those of an earlier visit to the scene went with it.
    std::erase(handedOut, nullptr);
    if (handedOut.empty())
        return;
    // The last one handed out goes back first. Erasing the nulls above ensures that back() is a
    // live object.
    MyPoolManager::Instance().Return(handedOut.back());
    handedOut.pop_back();
}

void TestDrawPanel::OnVexoEnter()
{
    constexpr float kRadius = 10;
    constexpr float kDegrees = 60;
    constexpr float kSeconds = 100;
    MyVexoPanel::OnVexoEnter();
    // The centres lie at x = -10 and x = 10 with radius 10, so the circles touch at the origin and
    // each line is a radius.
    for (const Vec2 point : {Vec2{-kRadius, 0}, Vec2{kRadius, 0}}) {
        MyUtilities::DrawDebugLine(Vec2{}, point, kSeconds);
        MyUtilities::DrawDebugCircle(point, kRadius, kSeconds);
        MyUtilities::DrawDebugArc(point, kRadius, kDegrees, kSeconds);
    }
}

void TestSplashPanel::OnVexoEnter()
{
    MyVexoPanel::OnVexoEnter();
    OnClick("MainMenuScene", [] { Manager().ShowScene(ESceneID::MainMenu, EPanelID::MainMenuPanel); });
}

void TestCustomPopup::OnVexoEnter()
{
    MyVexoPopup::OnVexoEnter();
    OnClick("Menu", [this] {
        Hide();
        Manager().ShowPanel(EPanelID::MainMenuPanel);
    });
    OnClick("Dialog0", [] { ShowDialog<MyVexoDialog>(EPopupID::DialogWithoutButtons, "dialog without buttons"); });
    OnClick("Dialog1", [] {
        // No action is passed, so a tap just hides the dialog.
        ShowDialog<MyVexoDialogWith1Button>(EPopupID::DialogWith1Button, "dialog with 1 button").SetButton("Close");
    });
    OnClick("Dialog2", [] {
        auto& dialog = ShowDialog<MyVexoDialogWith2Buttons>(EPopupID::DialogWith2Buttons, "dialog with 2 buttons");
        dialog.SetButtonLeft("Close");
        // This marks the dialog itself for exit too; its own Hide afterwards sets the same state
        // again.
        dialog.SetButtonRight("Close All", [] { Manager().HideAllPopups(); });
    });
    OnClick("SceneWith", [] { Manager().ShowScene(ESceneID::Gameplay, EPanelID::SplashPanel); });
    OnClick("SceneWithout", [] { Manager().ShowScene(ESceneID::Gameplay); });
}

void TestCustomPopup::OnVexoUpdate(float)
{
    // Integer division makes the number rise once in ten updates: the ninth shows 0, the tenth 1.
    // It follows the frame rate, not the clock.
    SetText("Content", std::to_string(++mCount / 10));
}

} // namespace zarnok
