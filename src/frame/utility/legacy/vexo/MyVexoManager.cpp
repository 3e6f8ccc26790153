/*
 * Drives scenes, panels, popups and overlays as the frame update moves them on. ShowScene and
 * ShowPanel mostly record a target, and the update takes down what is shown before it starts that
 * target. Popups live in a list of their own and are dropped once hidden, while panels belong to
 * their scene and are entered again. Overlays hang from the top canvas, so that has to be found
 * before they can be prepared.
 */
#include "frame/utility/legacy/vexo/MyVexoManager.h"

#include "frame/utility/legacy/ObjectTemplates.h"
#include "platform/Log.h"
#include "platform/scene/World.h"

namespace zarnok {
namespace {

using EBaseState = MyVexoIds::EBaseState;

/// One step of what all screens have in common. True when the screen has finished hiding.
bool Advance(MyVexoBase& screen, float deltaTime)
{
    // The state moves on before a hook runs, so a hook may override it: a Hide inside OnVexoEnter
    // wins over Visible. An unloaded screen loads in the first step, enters in the second, is
    // asked about visibility in the third and updates in the fourth at the earliest.
    switch (screen.State) {
    case EBaseState::Init:
        screen.State = EBaseState::Enter;
        if (!screen.IsLoaded()) {
            screen.OnVexoInit();
            break;
        }
        // A screen that is already loaded enters in the same step.
        [[fallthrough]];
    case EBaseState::Enter:
        screen.State = EBaseState::Visible;
        screen.OnVexoEnter();
        break;
    case EBaseState::Visible:
        if (screen.OnVexoVisible())
            screen.State = EBaseState::Update;
        break;
    case EBaseState::Update:
        screen.OnVexoUpdate(deltaTime);
        break;
    case EBaseState::Exit:
        screen.State = EBaseState::Invisible;
        screen.OnVexoExit();
        break;
    case EBaseState::Invisible:
        // While hiding is unfinished the state stays, and the next step asks again.
        if (!screen.OnVexoInvisible())
            break;
        if (screen.Root())
            screen.Root()->SetActive(false);
        return true;
    case EBaseState::Idle:
        break;
    }
    return false;
}

Object* FindCanvas(const char* name, int sortingOrder)
{
    for (ui::Canvas* canvas : World::FindAll<ui::Canvas>()) {
        if (canvas->object().name == name) {
            canvas->sortingOrder = sortingOrder;
            return &canvas->object();
        }
    }
    Warn(R"([MyVexoManager] OnVexoInit() - could not find "{}" in scene "{}")", name, World::ActiveScene());
    return nullptr;
}

} // namespace

MyVexoManager& MyVexoManager::Instance()
{
    if (!mInstance)
        mInstance = &World::CreateRoot("VexoManager").Add<MyVexoManager>();
    return *mInstance;
}

void MyVexoManager::ShowScene(ESceneID sceneID, EPanelID panelID)
{
    const auto found = std::ranges::find(mListScene, sceneID, &MyVexoScene::ID);
    if (found == mListScene.end())
        return;
    mNextScene = found->get();
    if (!mCurrentScene) {
        mCurrentScene = mNextScene;
        // The first scene has no predecessor but takes the same path, through Unloading to Load.
        mCurrentScene->State = ESceneState::Unload;
    } else if (mNextScene == mCurrentScene && mCurrentScene->State == ESceneState::Update) {
        // For the running scene this is a mere panel change, with no reload.
        return ShowPanel(panelID);
    }
    if (MyVexoPanel* panel = mNextScene->FindPanel(panelID); panel || panelID == EPanelID::Empty) {
        // With no current panel, the panel step has nothing to advance. InitSomePanels starts the
        // recorded one when the scene is ready.
        mCurrentPanel = nullptr;
        mNextPanel = panel;
    }
}

void MyVexoManager::ShowPanel(EPanelID panelID)
{
    MyVexoPanel* panel = mCurrentScene ? mCurrentScene->FindPanel(panelID) : nullptr;
    if (!panel)
        return;
    // With nothing on screen the panel starts at once. Otherwise just the target changes, and the
    // last request made before the switch counts.
    if (!mCurrentPanel) {
        mCurrentPanel = panel;
        panel->State = EBaseState::Init;
    }
    mNextPanel = panel;
}

MyVexoPopup* MyVexoManager::ShowPopup(EPopupID popupID)
{
    std::shared_ptr<MyVexoPopup> popup = _CreatePopup(popupID);
    if (!popup) {
        Warn(R"([MyVexoManager] _CreatePopup() - could not find setup of "{}")", static_cast<int>(popupID));
        return nullptr;
    }
    std::erase_if(mListPopup, [&](const auto& live) { return live->ID == popupID; });
    popup->State = EBaseState::Init;
    // One step loads the new popup and stops short of entering it, which leaves the caller time to
    // set texts and actions.
    Advance(*popup, 0);
    if (popup->Root())
        popup->Root()->SetAsLastSibling();
    return mListPopup.emplace_back(popup).get();
}

void MyVexoManager::HideAllPopups(bool isHideWaitingPopup)
{
    // This just marks them; they leave the list in later updates, once hidden.
    for (const auto& popup : mListPopup)
        popup->Hide();
    if (isHideWaitingPopup)
        HideWaitingPopup();
}

void MyVexoManager::ShowWaitingPopup(EWaitingPopupID popupID)
{
    _InitWaitingPopup();
    mCurrentWaitingPopup.Show(popupID);
}

void MyVexoManager::ShowToastNotification(std::string_view content, EToastDuration duration)
{
    // Short is 2000 milliseconds, which becomes 2 seconds.
    ShowToastNotification(content, static_cast<float>(duration) / 1000);
}

void MyVexoManager::ShowToastNotification(std::string_view content, float duration)
{
    _InitToastNotification();
    mCurrentToastNotification.Toast(content, duration);
}

void MyVexoManager::RegisterPanel(MyVexoPanel* panel)
{
    // At eight entries the oldest makes room, so a ninth visit leaves the size at eight.
    if (mListPanel.size() >= LIMIT_STACK_PANEL)
        mListPanel.erase(mListPanel.begin());
    mListPanel.push_back(panel);
}

MyVexoPanel* MyVexoManager::GetPreviousPanel()
{
    // The shown panel put itself on the stack when it entered, so it is skipped. With
    // MainMenuPanel below TimerPanel and the latter shown, TimerPanel is dropped and MainMenuPanel
    // returned. The bottom entry is returned even if it is the current panel.
    while (!mListPanel.empty()) {
        MyVexoPanel* top = mListPanel.back();
        mListPanel.pop_back();
        if (top && (mListPanel.empty() || !mCurrentPanel || top->ID != mCurrentPanel->ID))
            return top;
    }
    return mCurrentPanel;
}

void MyVexoManager::Update()
{
    const float deltaTime = Clock::DeltaTime();
    if (mCurrentScene) {
        _UpdateScene();
        _UpdatePanel(deltaTime);
        if (mCurrentScene->HUDPanel)
            Advance(*mCurrentScene->HUDPanel, deltaTime);
    }
    // A copy, since a popup's step may show another.
    for (const auto& popup : std::vector(mListPopup))
        if (Advance(*popup, deltaTime))
            std::erase(mListPopup, popup);
    mCurrentToastNotification.Update(deltaTime);
}

void MyVexoManager::_UpdateScene()
{
    ESceneState& state = mCurrentScene->State;
    switch (state) {
    case ESceneState::Unload:
        UnloadPanels();
        state = ESceneState::Unloading;
        break;
    case ESceneState::Unloading:
        // The switch waits until here because Unload still has to clear the old scene's panels.
        // The reference state keeps naming the old scene, so the new one's state is set through
        // the pointer.
        mCurrentScene = mNextScene;
        mCurrentScene->State = ESceneState::Load;
        break;
    case ESceneState::Load:
        if (World::ActiveScene() != mCurrentScene->SceneName)
            World::LoadScene(mCurrentScene->SceneName);
        state = ESceneState::Loading;
        break;
    case ESceneState::Loading:
        // The canvases come first, since the overlays hang from the top one. The toast is prepared
        // last and so ends up in front.
        _InitCanvas();
        _InitWaitingPopup();
        _InitToastNotification();
        mCountPanelLoaded = 0;
        state = ESceneState::PosLoad;
        break;
    case ESceneState::PosLoad:
        if (InitSomePanels())
            state = ESceneState::Update;
        break;
    case ESceneState::Update:
        // A scene asked for while this one was loading is picked up here.
        if (mNextScene != mCurrentScene)
            state = ESceneState::Unload;
        break;
    case ESceneState::Idle:
        break;
    }
}

void MyVexoManager::_UpdatePanel(float deltaTime)
{
    if (!mCurrentPanel)
        return;
    // A panel is sent away from Update alone, so one that is still loading or entering gets there
    // first.
    if (mCurrentPanel->State == EBaseState::Update && mCurrentPanel != mNextPanel)
        mCurrentPanel->State = EBaseState::Exit;
    if (!Advance(*mCurrentPanel, deltaTime))
        return;
    // Read when hiding ends, so a request made in the meantime counts.
    mCurrentPanel = mNextPanel;
    if (mCurrentPanel)
        mCurrentPanel->State = EBaseState::Init;
}

void MyVexoManager::UnloadPanels()
{
    // Runs both leaving hooks in one go and ignores the answer of OnVexoInvisible, since the scene
    // moves on in the next step.
    for (MyVexoPanel* panel : {mCurrentPanel, mCurrentScene->HUDPanel.get()}) {
        if (panel && panel->IsLoaded()) {
            panel->OnVexoExit();
            panel->OnVexoInvisible();
        }
    }
    for (const auto& panel : mCurrentScene->ListPanel)
        panel->OnDestroy();
    // Its object goes with the scene, so it too must load again, and must not be stepped before then.
    if (MyVexoPanel* hud = mCurrentScene->HUDPanel.get()) {
        hud->OnDestroy();
        hud->State = EBaseState::Idle;
    }
    // These entries belong to the scene being left, and ShowPanel looks in the current scene
    // alone.
    mListPanel.clear();
    mListPopup.clear();
}

/// At most two a frame. True when all are done and the first panels have been started.
bool MyVexoManager::InitSomePanels()
{
    const auto& panels = mCurrentScene->ListPanel;
    // The index is a member, so the next frame resumes where this one stopped. Five marked panels
    // take three calls: two, two, then one. Unmarked ones load when first shown.
    for (int initialised = 0; mCountPanelLoaded < panels.size(); ++mCountPanelLoaded) {
        if (initialised == 2)
            return false;
        if (panels[mCountPanelLoaded]->IsInitWhenLoadScene) {
            panels[mCountPanelLoaded]->OnVexoInit();
            ++initialised;
        }
    }
    if (mNextPanel) {
        mCurrentPanel = mNextPanel;
        mCurrentPanel->State = EBaseState::Init;
    }
    if (MyVexoPanel* hud = mCurrentScene->HUDPanel.get()) {
        // A HUD loaded here enters in its first step; otherwise that step loads it.
        if (hud->IsInitWhenLoadScene)
            hud->OnVexoInit();
        hud->State = EBaseState::Init;
    }
    return true;
}

void MyVexoManager::_InitCanvas()
{
    // These orders put the HUD and the popups in front of the ordinary panels.
    mCanvas = FindCanvas("Canvas", -99);
    mCanvasOnTop = FindCanvas("CanvasOnTop", 99);
}

template <class Overlay>
bool MyVexoManager::PrepareOverlay(Overlay& overlay, const std::string& name)
{
    // An overlay may be asked for before a scene has looked up the canvases, so they are fetched
    // on demand.
    if (!mCanvasOnTop)
        _InitCanvas();
    if (!mCanvasOnTop)
        return false;
    const std::string path = "Templates/Vexo/Specials/" + name;
    // Tried in turn are the root already held, a child of that name, the template, and last a
    // plain structure built in code.
    if (!overlay.Root)
        overlay.Root = mCanvasOnTop->FindChild(name);
    if (!overlay.Root)
        overlay.Root = templates::Instantiate(path, *mCanvasOnTop, name);
    if (!overlay.Root) {
        Warn(R"([MyVexoManager] _Init{}() - could not find file "{}")", name, path);
        Warn("[MyVexoManager] _Init{0}() - a fake {0} created", name);
        overlay.Root = ui::Builder(*mCanvasOnTop).Child(name).Hidden();
        overlay.FakeStructure();
    }
    overlay.Root->SetAsLastSibling();
    return true;
}

void MyVexoManager::_InitWaitingPopup()
{
    // Preparing the waiting popup brings it to the front, so an existing toast is lifted above it
    // again.
    if (PrepareOverlay(mCurrentWaitingPopup, "WaitingPopup") && mCurrentToastNotification.Root)
        mCurrentToastNotification.Root->SetAsLastSibling();
}

void MyVexoManager::_InitToastNotification()
{
    PrepareOverlay(mCurrentToastNotification, "ToastNotification");
}

void MyVexoStart::ShowWhenDue(float elapsed)
{
    mDelayTime -= elapsed;
    // The flag is exchanged only once the delay has run out, so a component that is still waiting
    // does not claim the start. A delay of 0 is already due in Start.
    if (mDelayTime <= 0 && !std::exchange(mIsStarted, true))
        MyVexoManager::Instance().ShowScene(mDefaultScene, mDefaultPanel);
}

} // namespace zarnok
