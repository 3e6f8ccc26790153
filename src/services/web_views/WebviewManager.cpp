#include "services/web_views/WebviewManager.h"

#include "frame/GameManager.h"
#include "input/GameInputController.h"
#include "input/navigation/EventSystemV2.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/input/Devices.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/web/WebView.h"

namespace zarnok {
namespace {

/// Copies a page that ships with the app, and its picture, to the data folder, and gives the copy's address.
Result<std::string> InstallLocalPage(const std::string& page)
{
    if (!page.ends_with(".html"))
        return Error{"it is neither a web address nor a page"};
    for (const files::Path& file : {files::Path(page), files::Path(page).replace_extension(".jpg")}) {
        const auto source = files::Inside(resources::Folder(), file.native());
        const auto copy = files::Inside(files::DataFolder(), file.native());
        if (!source || !copy)
            return Error{"it lies outside the app's folder"};
        if (const Status copied = files::Copy(*source, *copy).Stands(); !copied)
            return copied.error();
    }
    return "file://" + (files::DataFolder() / page).string();
}

/// A gamepad's request waits for the release of its button, so that the release does not reach what comes next.
bool MayProceed(const InputAction& button)
{
    // The input mode stands still in the menus, so a finger is recognised by itself too.
    const DeviceKind used = devices::LastUsedKind();
    return GameInputController::IsTouchMode() || used == DeviceKind::Touchscreen || used == DeviceKind::Mouse ||
           button.WasReleasedThisFrame();
}

void SetMenuNavigation(bool enabled)
{
    if (auto* events = EventSystemV2::ESV2())
        events->sendNavigationEvents = enabled;
}

} // namespace

void WebviewManager::Show(std::string url, Action onClose, Action onGUI)
{
    _requestedUrl = std::move(url);
    mActionClose = std::move(onClose);
    actionOnGUI = std::move(onGUI);
}

void WebviewManager::CloseWebView()
{
    _isOnActionCloseWebView = isShow();
}

ui::WebView* WebviewManager::webViewObject() const
{
    return mWebViewObject;
}

int WebviewManager::LoadProgress() const
{
    return mWebViewObject ? mWebViewObject->Progress() : 0;
}

Object* WebviewManager::Overlay() const
{
    return _overlay;
}

// After every screen's update, so that a request made on a button's release is carried out in that same frame.
void WebviewManager::LateUpdate()
{
    if (_isOnActionCloseWebView && MayProceed(EventSystemV2::Actions().Cancel))
        Close();
    if (_requestedUrl && MayProceed(EventSystemV2::Actions().Submit))
        Open(*std::exchange(_requestedUrl, std::nullopt));
    if (!isShow())
        return;

    Steer();
    _btnBack->interactable = mWebViewObject->CanGoBack();
    _btnForward->interactable = mWebViewObject->CanGoForward();
    if (const Action onGUI = actionOnGUI)
        onGUI();
}

void WebviewManager::Open(const std::string& url)
{
    SetMenuNavigation(false);
    if (!isShow())
        BuildPage();
    const auto address = strings::ToLower(url).starts_with("http") ? url : InstallLocalPage(url);
    if (address)
        mWebViewObject->LoadURL(strings::ReplaceAll(*address, " ", "%20"));
    else
        Warn("cannot show {}: {}", url, address.error().message);
}

void WebviewManager::Close()
{
    _isOnActionCloseWebView = false;
    _page->Destroy();
    _page = _overlay = nullptr;
    mWebViewObject = nullptr;
    actionOnGUI = {};
    SetMenuNavigation(true);
    GameManager::PlaySfx(SFX_ID::CLOSE);
    // Last, because it may show the next page.
    if (const Action onClose = std::exchange(mActionClose, {}))
        onClose();
}

// Keys and gamepads scroll with up and down, and go through the history with left and right.
void WebviewManager::Steer() const
{
    constexpr float kUnitsPerSecond = 900;
    const InputAction& navigate = EventSystemV2::Actions().Navigate;
    const Vec2 direction = navigate.ReadVector();
    if (std::abs(direction.y) >= std::abs(direction.x))
        mWebViewObject->ScrollBy(-direction.y * kUnitsPerSecond * Clock::DeltaTime());
    else if (navigate.WasPerformedThisFrame())
        direction.x < 0 ? mWebViewObject->GoBack() : mWebViewObject->GoForward();
}

} // namespace zarnok
