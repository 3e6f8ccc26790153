#pragma once

#include "platform/audio/Audio.h"
#include "platform/ui/Builder.h"

namespace zarnok {

class BaseGameDialog;
class DialogConfirmation;

/// The controller of a screen. A scene's controller owns the stack of dialogs in front of it.
class BaseGameScene : public Component {
public:
    static constexpr Color overlayColor{0, 0, 0, 0.85f};

    /// Builds a scene's root: the canvas, the controller `T` with its layout, the dim overlay and a dialog opener.
    template <class T>
    static T& CreateScene()
    {
        const Assembly assembly;
        T& scene = ui::Builder::RootCanvas("Canvas").Add<T>();
        scene.BuildScene();
        return scene;
    }

    /// Creates the widgets, before anything wakes. It lives in the class's Layout file.
    virtual void Build(ui::Builder /*ui*/) {}

    virtual void OnLoaded(const std::string& data);
    virtual void OnBackButtonPressed() {}
    virtual void OnBecomeForeground();
    virtual void OnBecomeBackground() { _isForeground = false; }
    virtual void OnHide() { SetActive(false); }
    virtual void OnShow() { SetActive(true); }
    virtual void OnUpdateDialog() {}

    bool IsLoaded() const { return _isLoaded; }
    bool IsForeground() const { return _isForeground; }

    /// Before the scene has loaded, the dialog waits until it has.
    void AddDialog(BaseGameDialog& dialog, const std::string& data);
    /// Only the top dialog closes.
    void CloseDialog(BaseGameDialog& dialog, const std::string& data);
    /// What the back key does: closes an open web page, or else the top dialog if that allows it.
    void CloseCurrentDialog(const std::string& data);
    void CloseAllDialog(const std::string& data);
    /// Closes `dialog`, if it is the top, and those below it that may be closed indirectly.
    void CloseAllDialog(BaseGameDialog& dialog, const std::string& data);
    BaseGameDialog* GetCurrentDialog() const;
    /// Puts the dim overlay at this place among the canvas's children, or fades it out when no dialog is open.
    void UpdateOverlay(int index);

    /// Unlike `CallAfter`, the call is dropped when this screen is hidden first.
    void CallActionDelay(std::function<void()> action, float delayInSeconds);
    Routine ShowDialogUpdateNewVersion();

    // The first two are silent while sound is off.
    static void PlayMusic(const AudioClip& clip);
    static void PlaySfx(const AudioClip& clip);
    static void StopMusic();
    static void SetMusicVolume(float value);

    Vec2 GetUIScreenSize() const;

    Event<const std::string&> onLoadEvent;
    /// The back key is ignored while this is set.
    bool lockAllButtons = false;

protected:
    /// An override calls this too.
    void Update() override { OnUpdateDialog(); }

    Ref<DialogConfirmation> dialogForceUpdateNewVersion;
    bool isCallingShowDialogUpdate = false;
    bool _isForeground = false;

private:
    struct DialogItem {
        Ref<BaseGameDialog> dialog;
        std::string data;
    };

    void BuildScene();
    void Dismiss(BaseGameDialog& dialog, const std::string& data);
    void BringTopToFront();

    bool _isLoaded = false;
    std::vector<Ref<BaseGameDialog>> _dStack;
    std::vector<DialogItem> _preservedDialogs;
    Ref<ui::Image> _overlayImg;
};

} // namespace zarnok
