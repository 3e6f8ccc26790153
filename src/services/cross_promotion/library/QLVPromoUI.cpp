/*
 * Drives the launch button, which shows one icon, and the full-screen view, a strip of three pages
 * with the current ad in the middle. Both get textures from QLVPromo by ad index and give back
 * those they hold before they ask for others. Arrow clicks and finished drags meet in MoveTo,
 * whose routine slides the strip and, at either end, has ShowAd load the new neighbours and centre
 * the strip again.
 */
#include "services/cross_promotion/library/QLVPromoUI.h"

#include "frame/theme/Theme.h"
#include "input/navigation/EventSystemV2.h"
#include "services/cross_promotion/library/QLVPromo.h"

namespace zarnok {
namespace {

float EaseInOutCubic(float t)
{
    return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
}

} // namespace

void QLVPromoUI_LaunchButton::OnEnable()
{
    HideContent();
    _impressions = 0;
    QLVPromo::LaunchButtonPlacementActive(*this);
}

void QLVPromoUI_LaunchButton::OnDisable()
{
    HideContent();
    QLVPromo::LaunchButtonPlacementInactive();
}

void QLVPromoUI_LaunchButton::Activate(int adCount, int firstAd)
{
    _adCount = adCount;
    ShowAd(firstAd);
}

void QLVPromoUI_LaunchButton::OnClick()
{
    // The request must come first, because ShowAd changes _ad to the next one.
    QLVPromo::FullScreenViewRequestedFromLaunchButton(_ad);
    if (_adCount > 1)
        ShowAd((_ad + 1) % _adCount);
}

void QLVPromoUI_LaunchButton::ShowAd(int ad)
{
    HideContent();
    _ad = ad;
    _icon->sprite = QLVPromo::RequestIconTexture(ad);
    if (!_icon->sprite)
        return;
    _icon->SetActive(true);
    QLVPromo::OnShowLaunchButton(ad, _impressions++);
}

void QLVPromoUI_LaunchButton::HideContent()
{
    // Emptying the field as the sprite is handed over keeps a second call from releasing it again.
    QLVPromo::ReleaseIconTexture(std::exchange(_icon->sprite, {}));
    _icon->SetActive(false);
}

void QLVPromoUI_FullScreenView::Show(int adCount, int firstAd, std::string_view buttonText)
{
    _adCount = adCount;
    _play->label->SetText(buttonText.empty() ? "PLAY FOR FREE" : buttonText);
    for (Object* pager : {&_previous->object(), &_next->object(), _pips.get()})
        pager->SetActive(adCount > 1);
    BuildPips();
    SetActive(true);
    ShowAd(firstAd);
}

void QLVPromoUI_FullScreenView::ShowAd(int ad)
{
    // With three ads, -1 becomes 2 and 3 becomes 0. The count must be above 0 for the remainder.
    _ad = (ad + _adCount) % _adCount;
    for (int index = 0; const auto& pip : _pips->Children())
        pip->Get<ui::Image>()->color = index++ == _ad ? theme::kGold : theme::kDimText;
    ReleaseImages();
    for (int offset = -1; const Ref<ui::Image>& page : _pages) {
        page->sprite = QLVPromo::RequestFullScreenTexture((_ad + offset++ + _adCount) % _adCount);
        page->SetEnabled(static_cast<bool>(page->sprite));
    }
    SetPosition(kCentre);
    QLVPromo::OnShowFullScreenView(_ad);
}

void QLVPromoUI_FullScreenView::ReleaseImages()
{
    for (const Ref<ui::Image>& page : _pages)
        QLVPromo::ReleaseFullScreenTexture(std::exchange(page->sprite, {}));
}

void QLVPromoUI_FullScreenView::SetPosition(float position)
{
    _position = std::clamp(position, 0.0f, 1.0f);
    // The strip is three views wide: position 0.5 gives left -1, which puts the middle page, from
    // 0 to 1, in view.
    const float left = -2 * _position;
    ui::Builder(*_strip).Anchors({left, 0}, {left + 3, 1});
}

void QLVPromoUI_FullScreenView::OnBeginDrag(const ui::PointerEvent&)
{
    // A slide still running would overwrite the dragged position on its next frame.
    StopAllRoutines();
    _dragStart = _position;
}

void QLVPromoUI_FullScreenView::OnDrag(const ui::PointerEvent& pointer)
{
    SetPosition(_position - pointer.delta.x / (2 * object().ScreenRect().size.x));
}

void QLVPromoUI_FullScreenView::OnEndDrag(const ui::PointerEvent&)
{
    constexpr float kDocked = 0.0001f;
    constexpr float kTurnsThePage = 0.16665f;
    // From 0.5, a drag to 0.6 slides back, while one to 0.7 covers 0.2, passes the threshold and
    // goes on to 1, although 0.5 is still nearest.
    const float nearest = std::round(_position * 2) / 2;
    const float dragged = _position - _dragStart;
    if (std::abs(_position - nearest) <= kDocked || std::abs(dragged) < kTurnsThePage)
        MoveTo(nearest);
    else
        MoveTo(dragged > 0 ? 1 : 0);
}

void QLVPromoUI_FullScreenView::MoveTo(float position)
{
    StopAllRoutines();
    StartRoutine(Move(position));
}

Routine QLVPromoUI_FullScreenView::Move(float target)
{
    const float from = _position;
    const double start = Clock::Now();
    const double duration = 0.25 * std::abs(target - from);
    // A strip already at its target has a duration of 0, which skips the loop and its division.
    while (Clock::Now() - start < duration) {
        SetPosition(std::lerp(from, target, EaseInOutCubic(static_cast<float>((Clock::Now() - start) / duration))));
        co_await NextFrame();
    }
    if (target == kCentre)
        SetPosition(kCentre);
    else
        ShowAd(target > kCentre ? _ad + 1 : _ad - 1);
}

void QLVPromoUI_FullScreenPlacement::Show(int adCount, int firstAd, std::string_view buttonText)
{
    _view->Show(adCount, firstAd >= 0 && firstAd < adCount ? firstAd : 0, buttonText);
}

void QLVPromoUI_FullScreenPlacement::Awake()
{
    QLVPromo::RegisterFullScreenView(*this);
}

void QLVPromoUI_FullScreenPlacement::Update()
{
    if (IsShowing() && EventSystemV2::WasEscapeReleased())
        QLVPromo::CloseFullScreenViewClicked();
}

void QLVPromoUI_FullScreenPlacement::OnDestroy()
{
    QLVPromo::UnregisterFullScreenView();
}

} // namespace zarnok
