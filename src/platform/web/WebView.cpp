/*
 * Shows web pages inside a scroll view, from fetched HTML to laid-out document. New addresses,
 * back and forward all meet in `GoTo`, which stops the running load and starts another. A finished
 * load replaces the HTML and drops the document; the next `MeasureHeight` lays it out, and drawing
 * and clicks do nothing until then. Zooming changes the units per CSS pixel, so it too leads to a
 * fresh layout there.
 */
#include "platform/web/WebView.h"

#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/graphics/Painter.h"
#include "platform/net/Http.h"
#include "platform/ui/EventSystem.h"

namespace zarnok::ui {

WebView& WebView::Create(Builder window, std::string errorText)
{
    auto& scroll = window.Add<ScrollView>();
    auto& view = window.Child("Page").Add<WebView>();
    scroll.content = &view.object();
    scroll.barColor = Color::Hex(0x888888);
    view.raycastTarget = true;
    view._window = &scroll;
    view._errorText = std::move(errorText);
    return view;
}

void WebView::LoadURL(std::string url)
{
    // Drops the entries ahead of the current one: with four entries and the second showing, the
    // new address becomes the third and last. An empty history is skipped, since resizing it to
    // one would add a blank entry.
    if (!_history.empty())
        _history.resize(_current + 1);
    _history.push_back(std::move(url));
    GoTo(_history.size() - 1);
}

void WebView::GoBack()
{
    if (CanGoBack())
        GoTo(_current - 1);
}

void WebView::GoForward()
{
    if (CanGoForward())
        GoTo(_current + 1);
}

void WebView::GoTo(std::size_t entry)
{
    _current = entry;
    _loading.Stop();
    _loading = StartRoutine(Load(_history[entry]));
}

// Takes `url` by value, because the coroutine outlives the call and a reference into `_history`
// could dangle once that vector changes.
Routine WebView::Load(std::string url)
{
    http::Request request = http::Get(url);
    request.allowFileUrl = url.starts_with("file://");
    http::Response response = co_await http::Fetch(std::move(request));
    _html = response ? std::move(response.body) : ErrorPage();
    _baseUrl = response.url.empty() ? url : response.url;
    // Width and scale may be unchanged, so only the missing document makes `MeasureHeight` lay out
    // the new HTML.
    _document.reset();
    _window->SetVerticalPosition(1);
}

std::string WebView::ErrorPage() const
{
    return R"(<html style="background: #202124; color: #E8EAED"><p style="margin: 200px 0; text-align: center">)" +
           _errorText;
}

void WebView::Follow(const std::string& link)
{
    if (link.empty() || link.starts_with('#'))
        return;
    const std::string url = strings::ReplaceAll(HtmlDocument::Resolve(_baseUrl, link), " ", "%20");
    const std::string lowered = strings::ToLower(url); // a scheme has no case
    if (lowered.starts_with("https://") || lowered.starts_with("http://"))
        LoadURL(url);
    else
        device::OpenUrl(url);
}

void WebView::OnPointerClick(const PointerEvent& pointer)
{
    if (!_document || _pinched)
        return;
    const Rect area = object().ScreenRect();
    // Screen y grows upwards and page y downwards: with the top at 900, a click at 600 and scale
    // 2.5, the point lies 120 CSS pixels down.
    Follow(_document->LinkAt(Vec2{pointer.position.x - area.min.x, area.Max().y - pointer.position.y} / _laidOutScale));
}

void WebView::OnPointerDown(const PointerEvent& pointer)
{
    const PointerEvent* first = EventSystem::FirstPointer();
    _pinched = first && first->id != pointer.id;
    if (!_pinched)
        return;
    _secondFinger = pointer.id;
    // Zoom 1 with fingers 200 pixels apart gives 0.005, so 300 apart asks for 1.5. The floor of
    // one pixel prevents division by zero.
    _zoomPerPixelApart = _zoom / std::max(1.0f, (pointer.position - first->position).Length());
}

void WebView::Update()
{
    constexpr float kLargestZoom = 2.5f;
    constexpr float kZoomStep = 0.25f; // Each step lays the page out anew.
    const PointerEvent* first = EventSystem::FirstPointer();
    const PointerEvent* second = _secondFinger ? EventSystem::FindPointer(*_secondFinger) : nullptr;
    if (!second || second == first) {
        _secondFinger.reset();
        return;
    }
    const float wanted = _zoomPerPixelApart * (second->position - first->position).Length();
    // A wanted zoom of 1.3 becomes 1.25.
    _zoom = std::clamp(std::round(wanted / kZoomStep) * kZoomStep, 1.0f, kLargestZoom);
}

float WebView::UnitsPerCssPixel() const
{
    // Pages are written for a desk, and read here at arm's length.
    constexpr float kEnlargement = 1.25f;
    return kEnlargement * _zoom;
}

Extent WebView::MeasureHeight(float width, float canvasScale)
{
    if (!_html)
        return {};
    // Zooming in narrows the page, so text wraps anew: 1000 units hold 800 CSS pixels at zoom 1
    // and 400 at zoom 2.
    const float cssWidth = std::floor(width / UnitsPerCssPixel());
    const float scale = canvasScale * UnitsPerCssPixel();
    if (!_document || cssWidth != _laidOutWidth || scale != _laidOutScale) {
        auto document = HtmlDocument::LayOut(*_html, cssWidth, scale);
        if (!document) {
            Warn("cannot show {}: {}", _baseUrl, document.error().message);
            // This call reports no height; the next one lays out the error page.
            _html = ErrorPage();
            return {};
        }
        _document = std::move(*document);
        _laidOutWidth = cssWidth;
        _laidOutScale = scale;
    }
    const float height = _document->Height() * UnitsPerCssPixel();
    return {height, height};
}

void WebView::Draw(Painter& painter, const View& view)
{
    if (!_document)
        return;
    const Rect area = view.Area();
    painter.Fill(view.clip, _document->Background());
    _document->Draw(painter, {area.min.x, area.Max().y}, view.clip);
}

} // namespace zarnok::ui
