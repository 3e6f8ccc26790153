#pragma once

#include "frame/utility/legacy/vexo/MyVexoOverlays.h"
#include "frame/utility/legacy/vexo/MyVexoScene.h"

namespace zarnok {

/// The utility library's own screen flow: one full-screen panel at a time, a HUD panel over it and popups on top. Each
/// moves through its states a step a frame. Only the library's demo uses it.
class MyVexoManager final : public Component, public MyVexoIds {
public:
    static constexpr std::size_t LIMIT_STACK_PANEL = 8;

    /// Created on first use; it survives scene loads.
    static MyVexoManager& Instance();
    static void DestroyInstance() { mInstance = nullptr; }

    void ShowScene(ESceneID sceneID, EPanelID panelID = EPanelID::Empty);
    void ShowPanel(EPanelID panelID);
    /// Loaded, so that the caller can fill it before it shows. It replaces a popup of the same kind.
    MyVexoPopup* ShowPopup(EPopupID popupID);
    void HideAllPopups(bool isHideWaitingPopup = false);

    void ShowWaitingPopup(EWaitingPopupID popupID);
    void HideWaitingPopup() const { mCurrentWaitingPopup.Hide(); }
    void ShowToastNotification(std::string_view content, EToastDuration duration);
    void ShowToastNotification(std::string_view content, float duration);

    void RegisterPanel(MyVexoPanel* panel);
    /// Takes the panel to go back to off the stack; showing it puts it on again.
    MyVexoPanel* GetPreviousPanel();

    MyVexoScene* CurrentScene() const { return mCurrentScene; }
    MyVexoPanel* CurrentPanel() const { return mCurrentPanel; }
    Object* Canvas() const { return mCanvas; }
    Object* CanvasOnTop() const { return mCanvasOnTop; }

private:
    void Awake() override
    {
        object().KeepAcrossScenes();
        _InitScene();
    }
    void Update() override;

    // The two tables, which the demo fills in.
    void _InitScene();
    static std::unique_ptr<MyVexoPopup> _CreatePopup(EPopupID popupID);

    void _UpdateScene();
    void _UpdatePanel(float deltaTime);
    void UnloadPanels();
    bool InitSomePanels();
    void _InitCanvas();
    void _InitWaitingPopup();
    void _InitToastNotification();
    template <class Overlay>
    bool PrepareOverlay(Overlay& overlay, const std::string& name);

    static inline Ref<MyVexoManager> mInstance;

    Ref<Object> mCanvas;
    Ref<Object> mCanvasOnTop;
    std::vector<std::unique_ptr<MyVexoScene>> mListScene;
    std::vector<MyVexoPanel*> mListPanel;
    std::vector<std::shared_ptr<MyVexoPopup>> mListPopup;
    MyVexoScene* mCurrentScene = nullptr;
    MyVexoScene* mNextScene = nullptr;
    MyVexoPanel* mCurrentPanel = nullptr;
    MyVexoPanel* mNextPanel = nullptr;
    MyVexoWaitingPopup mCurrentWaitingPopup;
    MyVexoToastNotification mCurrentToastNotification;
    std::size_t mCountPanelLoaded = 0;
};

/// Shows the framework's first screen. Only the first of a process acts.
class MyVexoStart final : public Component, public MyVexoIds {
public:
    ESceneID mDefaultScene = ESceneID::Empty;
    EPanelID mDefaultPanel = EPanelID::Empty;
    float mDelayTime = 0;

private:
    void Start() override { ShowWhenDue(0); }
    void Update() override { ShowWhenDue(Clock::DeltaTime()); }
    void ShowWhenDue(float elapsed);

    static inline bool mIsStarted = false;
};

} // namespace zarnok
