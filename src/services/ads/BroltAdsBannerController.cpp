/*
 * Controls the banner in two stages: SetUp waits in a routine until the network has a banner and
 * then places it, and only after that does Show have an effect. `_isSetUpped` is the gate between
 * the stages. The network's reports come back on the main thread, where they are counted and
 * passed to the callbacks given to SetUp.
 */
#include "services/ads/BroltAdsBannerController.h"

#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Sdk.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {
namespace {

sdk::AdNetwork& Network()
{
    return sdk::Get<sdk::AdNetwork>();
}

bool IsBannerLoaded()
{
    return Network().IsBannerLoaded();
}

// By value, since the action may set the banner up anew and so replace itself.
void Run(BroltAdsBannerController::Action action) // NOLINT(performance-unnecessary-value-param)
{
    if (action)
        action();
}

} // namespace

void BroltAdsBannerController::SetUp(bool isCenterOfScene, int marginRight, Action onSetupFinished, Action onShow,
                                     Action onHide, Action onClick)
{
    // Closes the gate until the new layout is applied, even if an earlier set-up had finished.
    _isSetUpped = false;
    _isCenterOfScene = isCenterOfScene;
    _marginRight = marginRight;
    _onShow = std::move(onShow);
    _onHide = std::move(onHide);
    _onClick = std::move(onClick);
    // Without this, an earlier wait would go on and call its own `onSetupFinished` too.
    _setUpRoutine.Stop();
    _setUpRoutine = StartRoutine(SetUpOnceLoaded(std::move(onSetupFinished)));
}

Routine BroltAdsBannerController::SetUpOnceLoaded(Action onSetupFinished)
{
    co_await Until(IsBannerLoaded);
    SetMargin();
    Network().SetBannerPosition(sdk::AdNetwork::BannerPosition::BottomCenter);
    // Set before the callback runs, so that the callback can call Show directly.
    _isSetUpped = true;
    Run(std::move(onSetupFinished));
}

void BroltAdsBannerController::Show()
{
    // An early call is dropped, not remembered: to show the banner as soon as possible, call Show
    // from `onSetupFinished`.
    if (!_isSetUpped)
        return;
    Network().ShowBanner(AdsManager::instance()->bannerPlacementID(),
                         {.shown = sdk::OnMainThread(this, &BroltAdsBannerController::OnBannerShown),
                          .hidden = sdk::OnMainThread(this, &BroltAdsBannerController::OnBannerHidden),
                          .clicked = sdk::OnMainThread(this, &BroltAdsBannerController::OnBannerClicked)});
}

void BroltAdsBannerController::Hide()
{
    if (IsBannerLoaded())
        Network().HideBanner(false);
}

void BroltAdsBannerController::Destroy()
{
    if (!IsBannerLoaded())
        return;
    // After this, Show does nothing until SetUp has run again.
    _isSetUpped = false;
    Network().HideBanner(true);
}

void BroltAdsBannerController::SetMargin() const
{
    Network().SetBannerLayout(_isCenterOfScene, _marginRight);
}

void BroltAdsBannerController::OnDisable()
{
    // A wait that is cut off here is not resumed when the component is enabled again; SetUp has to
    // be called anew.
    _setUpRoutine.Stop();
}

void BroltAdsBannerController::OnBannerShown()
{
    AnalyticsManager::instance()->AdComplete();
    // Counted at each showing, while AdComplete sends its event only once in a run.
    AnalyticsManager::instance()->AdImpression(AnalyticsManager::EAdType::banner);
    Run(_onShow);
}

void BroltAdsBannerController::OnBannerHidden()
{
    Run(_onHide);
}

void BroltAdsBannerController::OnBannerClicked()
{
    Run(_onClick);
}

} // namespace zarnok
