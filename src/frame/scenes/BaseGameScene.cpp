/*
 * Keeps the stack of dialogs in front of a scene and decides which screen is shown, dimmed or in
 * the foreground. AddDialog pushes onto the stack and the closing methods take from it through
 * Dismiss, after which BringTopToFront moves the overlay and shows the new top. Dialog callbacks
 * may open or close dialogs in the middle of these steps, so the top is looked up again after
 * them. Dialogs added before OnLoaded wait in a second list.
 */
#include "frame/scenes/BaseGameScene.h"

#include "frame/FeatureHooks.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"

namespace zarnok {
namespace {

constexpr float kOverlayFadeInSeconds = 0.4f;
constexpr float kOverlayFadeOutSeconds = 0.2f;
constexpr float kClosingSeconds = 0.5f;

Routine DelayIE(std::function<void()> action, float seconds)
{
    co_await Seconds(seconds);
    if (action)
        action();
}

void OpenUpdatePage()
{
    if (const std::string url = prefs::GetString(GameConfigs::KEY_URL_NEW_VERSION); !url.empty())
        device::OpenUrl(url);
}

} // namespace

void BaseGameScene::BuildScene()
{
    const ui::Builder ui = object();
    object().tag = "Canvas";
    ui.Add<DialogOpener>();
    Build(ui);
    _overlayImg = &ui.Child("Overlay").Floating().Stretch().Hidden().Add<ui::Image>();
}

void BaseGameScene::OnLoaded(const std::string& data)
{
    onLoadEvent(data);
    _isLoaded = true;
    if (_overlayImg)
        _overlayImg->SetActive(false);
    // _isLoaded is already true here; otherwise AddDialog would queue these dialogs again. The
    // list is emptied before the loop, and an entry whose reference has become null is skipped.
    for (const DialogItem& item : std::exchange(_preservedDialogs, {}))
        if (item.dialog)
            AddDialog(*item.dialog, item.data);
}

void BaseGameScene::OnBecomeForeground()
{
    _isForeground = true;
    hooks::Tell(hooks::stateInFront, object());
}

void BaseGameScene::AddDialog(BaseGameDialog& dialog, const std::string& data)
{
    if (!_isLoaded) {
        _preservedDialogs.push_back({&dialog, data});
        return;
    }
    if (BaseGameDialog* below = GetCurrentDialog()) {
        below->OnBecomeBackground();
        // The whole text must equal this word, so "DoNotHideParent,NO_SFX" still hides the dialog
        // below.
        if (data != "DoNotHideParent")
            below->OnHide();
    } else {
        OnBecomeBackground();
    }

    // It is on the stack before OnLoaded, so that a dialog closing itself while it loads is found
    // as the top by CloseDialog.
    _dStack.emplace_back(&dialog);
    dialog.object().SetParent(&object());
    dialog.OnLoaded(data);
    // While loading it may have closed itself, or opened another.
    if (GetCurrentDialog() == &dialog)
        BringTopToFront();
}

void BaseGameScene::CloseDialog(BaseGameDialog& dialog, const std::string& data)
{
    if (GetCurrentDialog() != &dialog)
        return;
    Dismiss(dialog, data);
    BringTopToFront();
    // The new top was just made the last child. The closing one goes after it again, to stay in
    // front while its closing animation runs.
    dialog.object().SetAsLastSibling();
}

void BaseGameScene::CloseCurrentDialog(const std::string& data)
{
    if (hooks::Ask(hooks::closeWebPage, false))
        return;

    BaseGameDialog* top = GetCurrentDialog();
    if (!top || !top->canBeClosedByPhysicalBackBtn)
        return;
    if (top->onClosePopDialogAction)
        top->onClosePopDialogAction(object());
    CloseDialog(*top, data);
    GameManager::FinishLoadingDialog();
}

void BaseGameScene::CloseAllDialog(const std::string& data)
{
    if (!GetCurrentDialog())
        return;
    // Goes from the top down over a copy, since Dismiss erases from the stack and a close action
    // may push onto it. Dialogs opened that way are not in the copy and stay open.
    for (BaseGameDialog* dialog : std::vector(_dStack.rbegin(), _dStack.rend()))
        if (dialog)
            Dismiss(*dialog, data);
    BringTopToFront();
}

void BaseGameScene::CloseAllDialog(BaseGameDialog& dialog, const std::string& data)
{
    GameManager::PlaySfx(SFX_ID::CLOSE);
    if (GetCurrentDialog() != &dialog)
        return;
    // With A, B and C open from the bottom up and B not indirectly closable, closing C dismisses C
    // and A, and B comes to the front.
    for (BaseGameDialog* open : std::vector(_dStack.rbegin(), _dStack.rend()))
        if (open && (open == &dialog || open->canBeClosedIndirectly))
            Dismiss(*open, data);
    BringTopToFront();
}

BaseGameDialog* BaseGameScene::GetCurrentDialog() const
{
    const auto top = std::find_if(_dStack.rbegin(), _dStack.rend(), [](const auto& dialog) { return dialog.get(); });
    return top == _dStack.rend() ? nullptr : top->get();
}

// It leaves the stack before it is told, because its close action may open the next dialog.
void BaseGameScene::Dismiss(BaseGameDialog& dialog, const std::string& data)
{
    // A dialog that a callback has already closed is not told a second time.
    if (std::erase(_dStack, &dialog) == 0)
        return;
    dialog.OnClose(data);
    // The object outlives its removal by half a second, for the closing animation and for
    // CloseDialog, which still moves it afterwards.
    CallAfter(kClosingSeconds, Bind(&dialog.object(), &Object::Destroy));
}

void BaseGameScene::BringTopToFront()
{
    BaseGameDialog* top = GetCurrentDialog();
    if (!top) {
        // The index goes unused: with no dialog open, UpdateOverlay fades out and returns before
        // reading it.
        UpdateOverlay(-1);
        OnBecomeForeground();
        return;
    }
    // The overlay is sent to the end of the children and the top dialog is then placed after it,
    // so the other children lie behind the dim.
    UpdateOverlay(static_cast<int>(object().Children().size()));
    top->object().SetAsLastSibling();
    // Shown first: the focus is chosen among the buttons that are active.
    top->OnShow();
    if (GetCurrentDialog() == top)
        top->OnBecomeForeground();
}

void BaseGameScene::UpdateOverlay(int index)
{
    if (!_overlayImg)
        return;
    _overlayImg->raycastTarget = GetCurrentDialog() != nullptr;
    if (!_overlayImg->raycastTarget)
        return _overlayImg->CrossFadeAlpha(0, kOverlayFadeOutSeconds);

    _overlayImg->SetActive(true);
    _overlayImg->color = overlayColor;
    _overlayImg->SetRenderedAlpha(0);
    _overlayImg->CrossFadeAlpha(1, kOverlayFadeInSeconds);
    _overlayImg->object().SetSiblingIndex(index);
}

void BaseGameScene::CallActionDelay(std::function<void()> action, float delayInSeconds)
{
    StartRoutine(DelayIE(std::move(action), delayInSeconds));
}

Routine BaseGameScene::ShowDialogUpdateNewVersion()
{
    isCallingShowDialogUpdate = true;
    const std::string title = LoadKey("_FORCED_UPDATE_HEADER");
    const std::string content = strings::Format(LoadKey("_FORCED_UPDATE_BODY"), "\n" + device::App().productName);
    // Creation can give null, so it is tried again each frame; isCallingShowDialogUpdate stays set
    // meanwhile.
    while (!(dialogForceUpdateNewVersion = GameManager::CreateConfirmationDialog("", title, content)))
        co_await NextFrame();

    DialogConfirmation& dialog = *dialogForceUpdateNewVersion;
    dialog.txtPositiveButton->SetText(LoadKey("_FORCED_UPDATE_BUTTON"));
    dialog.confirmAction = [](const std::string&) { OpenUpdatePage(); };
    // However it closes, it must come back: any later confirmation takes its place without running an action.
    dialog.onCloseEvent.Add(this, [this](const std::string&) { isCallingShowDialogUpdate = false; });
}

void BaseGameScene::PlayMusic(const AudioClip& clip)
{
    if (auto* audio = AudioController::instance(); audio && GameManager::soundSetting)
        audio->PlayMusic(clip);
}

void BaseGameScene::PlaySfx(const AudioClip& clip)
{
    if (auto* audio = AudioController::instance(); audio && GameManager::soundSetting)
        audio->PlaySfx(clip);
}

void BaseGameScene::StopMusic()
{
    if (auto* audio = AudioController::instance())
        audio->StopMusic();
}

void BaseGameScene::SetMusicVolume(float value)
{
    if (auto* audio = AudioController::instance())
        audio->SetMusicValue(value);
}

Vec2 BaseGameScene::GetUIScreenSize() const
{
    const auto* canvas = object().GetInParents<ui::Canvas>();
    return canvas ? canvas->object().Size() : Vec2{};
}

} // namespace zarnok
