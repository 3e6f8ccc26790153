/*
 * Builds the screen of the in-app web page: a canvas that covers the scene, the web view, a bar
 * with its buttons, and an overlay for callers. Open calls BuildPage only while no page is shown.
 * All parts hang under one object, so that Close can remove them by destroying `_page`.
 */
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/Theme.h"
#include "platform/web/WebView.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

constexpr int kAboveDialogs = 1000;
constexpr float kBarShareOfHeight = 0.09f;
constexpr float kButtonWidthInBars = 1.25f;

} // namespace

void WebviewManager::BuildPage()
{
    const Assembly assembly;
    const auto page = ui::Builder(*this).Child("WebPage");
    auto& canvas = page.Add<ui::Canvas>(kAboveDialogs);
    canvas.matchWidthOrHeight = 1;
    // Covers the scene, which so gets no touches while the page is open.
    page.Add<ui::Image>(Sprite(), theme::kNight).raycastTarget = true;

    // The canvas scales by height alone, so this size in units agrees with the bar's anchors. At a
    // reference height of 1000 the bar takes 90, the web view begins 90 below the top, and a
    // button is 112.5 wide.
    const float barHeight = canvas.referenceResolution.y * kBarShareOfHeight;
    mWebViewObject =
        &ui::WebView::Create(page.Child("WebView").Stretch({.top = barHeight}), LoadKey("_WEB_PAGE_FAILED"));

    const auto bar = page.Child("TopBar").Anchors({0, 1 - kBarShareOfHeight}, {1, 1}).Row().Aligned(ui::Align::End);
    bar.Add<ui::Image>(Sprite(), theme::kRaised);
    const auto addButton = [&](std::string name, Sprite icon) -> ui::Button& {
        auto& button = theme::IconButton(bar, std::move(name), std::move(icon), theme::ButtonStyle::Plain, barHeight);
        ui::Builder(button).Width(barHeight * kButtonWidthInBars);
        // Directions must not move between these buttons, because Steer uses them to scroll and to
        // go through the history.
        button.navigation.mode = ui::Navigation::Mode::None;
        return button;
    };
    _btnBack = &addButton("BtnPageBack", theme::IconSprite("back")).OnClick(mWebViewObject.get(), &ui::WebView::GoBack);
    _btnForward = &addButton("BtnPageForward", theme::IconSprite("forward"))
                       .OnClick(mWebViewObject.get(), &ui::WebView::GoForward);
    // Only asks for the close; LateUpdate destroys the page afterwards, not in the middle of its
    // own button's click.
    addButton("BtnPageClose", theme::Shape("close")).OnClick(this, &WebviewManager::CloseWebView);

    _overlay = page.Child("PageOverlay").Stretch();
    // Set last, so that `isShow` turns true only when all the parts are in place.
    _page = page;
}

} // namespace zarnok
