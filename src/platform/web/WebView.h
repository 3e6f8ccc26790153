#pragma once

#include "platform/ui/Builder.h"
#include "platform/ui/ScrollView.h"
#include "platform/web/HtmlDocument.h"

namespace zarnok::ui {

/// An embedded browser: it scrolls, zooms with two fingers, follows links and keeps a history.
/// A link that is not a web address goes to the system, and no link can reach a local file.
class WebView final : public Element, public PointerHandler {
public:
    /// Makes `window` a view that shows `errorText` in place of a page that cannot be loaded.
    static WebView& Create(Builder window, std::string errorText);

    void LoadURL(std::string url);
    /// Empty before the first load.
    std::string Url() const { return _history.empty() ? "" : _history[_current]; }
    /// 100 once the load has ended, well or badly.
    int Progress() const { return _history.empty() || _loading.IsRunning() ? 0 : 100; }
    /// Null until a page has been laid out.
    const HtmlDocument* Document() const { return _document.get(); }

    bool CanGoBack() const { return _current > 0; }
    bool CanGoForward() const { return _current + 1 < _history.size(); }
    void GoBack();
    void GoForward();
    /// Positive goes down the page.
    void ScrollBy(float units) { _window->ScrollBy({0, units}); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    Extent MeasureHeight(float width, float canvasScale) override;
    void Draw(Painter& painter, const View& view) override;

private:
    void Update() override;
    void GoTo(std::size_t entry);
    Routine Load(std::string url);
    void Follow(const std::string& link);
    std::string ErrorPage() const;
    float UnitsPerCssPixel() const;

    Ref<ScrollView> _window;
    std::string _errorText;
    std::vector<std::string> _history;
    std::size_t _current = 0;
    RoutineHandle _loading;

    std::optional<std::string> _html;
    /// Where the redirects ended, which is what links are relative to.
    std::string _baseUrl;
    std::unique_ptr<HtmlDocument> _document;
    float _laidOutWidth = 0;
    float _laidOutScale = 0;

    float _zoom = 1;
    std::optional<std::int64_t> _secondFinger;
    /// A second finger has joined the press, so neither finger's lifting is a click.
    bool _pinched = false;
    float _zoomPerPixelApart = 0;
};

} // namespace zarnok::ui
