#pragma once

#include "frame/CorvaneMonoSingleton.h"

#include <functional>
#include <optional>
#include <string>

namespace zarnok {

namespace ui {
class Button;
class WebView;
} // namespace ui

/// The app's one in-app web page, and the addresses that the rest of the app opens or fetches.
class WebviewManager : public CorvaneMonoSingleton<WebviewManager> {
public:
    using Action = std::function<void()>;

    /// Opens `url` in a later frame: a web address, or the path of an ".html" page among the assets.
    /// `onGUI` runs in every frame in which the page is shown.
    void Show(std::string url, Action onClose = {}, Action onGUI = {});
    /// Closes the page in a later frame.
    void CloseWebView();
    bool isShow() const { return _page != nullptr; }
    /// Null while no page is shown.
    ui::WebView* webViewObject() const;
    /// 0 to 100.
    int LoadProgress() const;
    /// A screen-sized object above the page, for a caller's own buttons; it ends with the page. Null while none is
    /// shown.
    Object* Overlay() const;

    /// Fetches the current legal links. Exactly one of the two is called.
    void LoadLink(Action onDone, Action onError);
    std::string LinkTermsOfService() const;
    std::string LinkPrivacyPolicy() const;

    static std::string LinkCheckNews();
    static std::string LinkNews();
    static std::string LinkLegalFeedIndex();
    static std::string LinkCountryRegulationIndex();
    static std::string LinkContact();
    static std::string LinkFAQ();
    static std::string LinkKolmarShop();

private:
    void LateUpdate() override;
    void BuildPage();
    void Open(const std::string& url);
    void Close();
    void Steer() const;

    /// A page that has been asked for and not yet opened.
    std::optional<std::string> _requestedUrl;
    bool _isOnActionCloseWebView = false;
    Action mActionClose;
    Action actionOnGUI;

    Ref<Object> _page;
    Ref<ui::WebView> mWebViewObject;
    Ref<ui::Button> _btnBack;
    Ref<ui::Button> _btnForward;
    Ref<Object> _overlay;

    std::string mLinkTermsOfService;
    std::string mLinkPrivacyPolicy;
};

} // namespace zarnok
