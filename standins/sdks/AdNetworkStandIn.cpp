/*
 * Plays the part of an ad network by journalling calls, showing placeholder views and reporting
 * results through the listeners from another thread. `Initialize` sets `_started`, without which
 * `Load` records no placement and `Show` then fails. The `adsStandIn` setting chooses the failures
 * to act out. The views' callbacks hold `this`, so the object must outlive them.
 */
#include "standins/sdks/AdNetworkStandIn.h"

#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "standins/sdks/AdViews.h"
#include "standins/sdks/CallbackThread.h"

namespace zarnok::standin {
namespace {

std::string Misbehaviour()
{
    // Asked anew at each use rather than kept, so the setting can differ from one call to the
    // next.
    return settings::GetString("adsStandIn");
}

} // namespace

void AdNetworkStandIn::SetMetaData(std::string_view category, std::string_view key, std::string_view value)
{
    _journal.Write("setMetaData", {{"category", category}, {"key", key}, {"value", value}});
}

void AdNetworkStandIn::SetDebugMode(bool debug)
{
    _journal.Write("setDebugMode", {{"debug", debug}});
}

void AdNetworkStandIn::Initialize(std::string_view gameId, bool testMode, InitializationListener listener)
{
    _journal.Write("initialize", {{"gameId", gameId}, {"testMode", testMode}});
    _started = Misbehaviour() != "unavailable";
    if (_started)
        CallFromAnotherThread(listener.complete);
    else
        CallFromAnotherThread(listener.failed, "INTERNAL_ERROR", "the settings make it unavailable");
}

void AdNetworkStandIn::Load(std::string_view placementId)
{
    _journal.Write("load", {{"placement", placementId}});
    if (_started)
        _loaded.emplace(placementId);
}

void AdNetworkStandIn::Show(std::string_view placementId, ShowListener listener)
{
    // The view callbacks run after `Show` returns, when the caller's string may be gone, so they
    // capture this copy.
    const std::string id(placementId);
    _journal.Write("show", {{"placement", id}});
    // Nothing in this class resets `_placeholder` when an ad ends, so the next `Show` relies on
    // the Ref testing false once its object is destroyed.
    if (_placeholder)
        return Fail(id, listener, "another ad is showing");
    if (!_loaded.contains(id))
        return Fail(id, listener, "not loaded");
    if (!device::IsReachable() || Misbehaviour() == "fail")
        return Fail(id, listener, "no video");
    if (Misbehaviour() == "timeout") {
        // The placement stays in `_loaded`, so a timed-out ad can be shown again without another
        // `Load`; one that starts is used up below.
        _placeholder = &ShowStalledAd([this, id, listener] { Fail(id, listener, "timed out"); });
        return;
    }

    _loaded.erase(id);
    CallFromAnotherThread(listener.start, id);
    _placeholder = &ShowAdPlaceholder([this, id, listener](bool watched) {
        _journal.Write("showComplete", {{"placement", id}, {"watched", watched}});
        CallFromAnotherThread(listener.complete, id, watched ? CompletionState::COMPLETED : CompletionState::SKIPPED);
    });
}

void AdNetworkStandIn::Fail(const std::string& placementId, const ShowListener& listener, std::string_view reason) const
{
    _journal.Write("showFailed", {{"placement", placementId}, {"reason", reason}});
    CallFromAnotherThread(listener.failed, placementId);
}

void AdNetworkStandIn::SetBannerLayout(bool centered, int marginRight)
{
    _bannerCentered = centered;
    _bannerMarginRight = marginRight;
}

void AdNetworkStandIn::ShowBanner(std::string_view placementId, BannerOptions options)
{
    if (_banner)
        return;
    _journal.Write("showBanner", {{"placement", placementId}});
    _bannerOptions = std::move(options);
    _banner = &ShowAdBanner(_bannerCentered ? 0 : _bannerMarginRight,
                            [this] { CallFromAnotherThread(_bannerOptions.clicked); });
    CallFromAnotherThread(_bannerOptions.shown);
}

void AdNetworkStandIn::HideBanner(bool destroy)
{
    // The exchange empties `_banner` first, so hiding twice reports `hidden` once. The object is
    // destroyed whatever `destroy` says; the flag only goes into the journal.
    if (const Ref<Object> banner = std::exchange(_banner, nullptr)) {
        _journal.Write("hideBanner", {{"destroy", destroy}});
        banner->Destroy();
        CallFromAnotherThread(_bannerOptions.hidden);
    }
}

} // namespace zarnok::standin
