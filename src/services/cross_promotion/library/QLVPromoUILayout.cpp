/*
 * Builds the launch button, the full-screen view and the placement that holds it, and connects
 * their clicks to the handlers. Each Create adds the component and then fills in its references,
 * which the methods use without checking them. The view starts hidden as a child of the placement,
 * so the placement can go on updating while nothing is shown.
 */
#include "frame/theme/Theme.h"
#include "services/cross_promotion/library/QLVPromo.h"
#include "services/cross_promotion/library/QLVPromoUI.h"

namespace zarnok {

using theme::kMargin;

QLVPromoUI_LaunchButton& QLVPromoUI_LaunchButton::Create(ui::Builder parent)
{
    const Assembly assembly;
    const auto ui = parent.Child("PromoLaunchButton").Size(120, 120);
    auto& button = ui.Add<QLVPromoUI_LaunchButton>();
    // OnEnable reaches for this reference through HideContent, so it has to be set before that
    // runs.
    button._icon = &theme::Picture(ui, "PromoIcon", {});
    ui::Builder(*button._icon).Stretch().Hidden().Add<ui::Button>().OnClick(&button, &QLVPromoUI_LaunchButton::OnClick);
    return button;
}

QLVPromoUI_FullScreenView& QLVPromoUI_FullScreenView::Create(ui::Builder parent)
{
    using View = QLVPromoUI_FullScreenView;
    const auto ui = parent.Child("PromoView").Stretch().Hidden();
    auto& view = ui.Add<View>();
    ui.Add<ui::Image>(Sprite(), theme::kNight).raycastTarget = true;

    view._strip = ui.Child("Pages");
    for (float third = 0; Ref<ui::Image> & page : view._pages) {
        page = &theme::Picture(*view._strip, "Page", {});
        // Each page takes a third of the strip, for example 1/3 to 2/3 for the middle one, and
        // SetPosition makes the strip three views wide.
        ui::Builder(*page).Anchors({third / 3, 0}, {(third + 1) / 3, 1});
        ++third;
    }

    view._play = &theme::Button(ui, "BtnPromoPlay", {}, theme::ButtonStyle::Primary);
    // The ad is read at the click, so the button follows the page now shown.
    view._play->onClick.Add(&view, [&view] { QLVPromo::PlayForFreeButtonClicked(view._ad); });
    view._previous =
        &theme::IconButton(ui, "BtnPromoPrevious", theme::IconSprite("back")).OnClick(&view, &View::MoveTo, 0.0f);
    view._next =
        &theme::IconButton(ui, "BtnPromoNext", theme::IconSprite("forward")).OnClick(&view, &View::MoveTo, 1.0f);
    auto& close = theme::IconButton(ui, "BtnPromoClose", theme::Shape("close"));
    close.onClick.Add(&view, QLVPromo::CloseFullScreenViewClicked);

    ui::Builder(*view._play).Width(400).Pin(ui::kBottom, {0, 2 * kMargin});
    ui::Builder(*view._previous).Pin(ui::kLeft, {kMargin, 0});
    ui::Builder(*view._next).Pin(ui::kRight, {-kMargin, 0});
    ui::Builder(close).Pin(ui::kTopRight, {-kMargin, -kMargin});
    view._pips = ui.Child("Pips").Pin(ui::kBottom, {0, kMargin}).Row(theme::kSmallGap).FitContent();
    return view;
}

void QLVPromoUI_FullScreenView::BuildPips()
{
    // Pips are reused between showings: after five ads, a showing of three creates none and hides
    // the last two.
    for (int number = static_cast<int>(_pips->Children().size()); number < _adCount; ++number)
        ui::Builder(theme::Picture(*_pips, fmt::format("Ad Pip {}", number), theme::Shape("disc"))).Size(14, 14);
    for (int number = 0; const auto& pip : _pips->Children())
        pip->SetActive(number++ < _adCount);
}

QLVPromoUI_FullScreenPlacement& QLVPromoUI_FullScreenPlacement::Create(ui::Builder parent)
{
    const Assembly assembly;
    const auto ui = parent.Child("PromoPlacement").Stretch();
    auto& placement = ui.Add<QLVPromoUI_FullScreenPlacement>();
    placement._view = &QLVPromoUI_FullScreenView::Create(ui);
    return placement;
}

} // namespace zarnok
