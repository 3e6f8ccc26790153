/*
 * Connects the app's handler, the launch button and the full-screen view to one hidden object that
 * holds the library's state. A sync downloads the metadata, parses the local copy, fetches missing
 * pictures and, when no download is pending, tries to show the button. The components then ask for
 * pictures and report clicks by ad index, and these calls need the object that Initialise creates.
 */
#include "services/cross_promotion/library/QLVPromo.h"

#include "frame/config/Hosts.h"
#include "platform/device/Settings.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"
#include "services/cross_promotion/library/QLVPromoDataParser.h"
#include "services/cross_promotion/library/QLVPromoUI.h"

namespace zarnok {
namespace {

/// All that the started library holds. It lives on an object, so that its pictures go before the window does.
struct SomethingHere final : Component {
    explicit SomethingHere(QLVPromo::Configuration configuration) : config(std::move(configuration)) {}

    // The order of the members matters: both managers are built from the configuration, and the
    // resources keep a reference to the downloads.
    QLVPromo::Configuration config;
    QLVPDownloadManager downloads{config.PersistentDataPath / "PromoIncoming"};
    QLVPResourceManager resources{config.PersistentDataPath / "PromoLocal", downloads};
    QLVPromoMetaData metaData;
    bool syncing = false;
};

Ref<SomethingHere> host;

IQLVPromoHandler& Handler()
{
    return *host->config.AppHandler;
}

const QLVPromoAd& Ad(int index)
{
    return host->metaData.allAds.at(index);
}

int AdCount()
{
    // Zero also stands for a library that is not started or is switched off, so callers need just
    // one test.
    return host && host->metaData.IsSystemEnabled ? static_cast<int>(host->metaData.allAds.size()) : 0;
}

std::string MetaDataAddress()
{
    if (host->config.DevelopmentMode)
        return "http://" + settings::GetString("promoDevelopmentHost", "127.0.0.1") + ":8080/info";
    return "https://" + Host("promoHost") + "/info";
}

} // namespace

Ref<QLVPromoUI_LaunchButton> QLVPromo::_launchButton;
Ref<QLVPromoUI_FullScreenPlacement> QLVPromo::_fullScreenPlacement;

void QLVPromo::Initialise(Configuration config)
{
    if (host)
        return;
    Object& object = World::CreateRoot("Aux Object For QL Cross Promo");
    object.KeepAcrossScenes();
    host = &object.Add<SomethingHere>(std::move(config));
    ServerSync();
}

void QLVPromo::ServerSync()
{
    // What is showing refers to ads by index, so the metadata must not be replaced under it.
    if (!host || host->syncing || IsAnythingShowing())
        return;
    // Set before the request, because the callback clears it.
    host->syncing = true;
    // After a failed download the copy from the last one serves.
    host->resources.DownloadMetaData(MetaDataAddress(), [](bool) { OnMetaDataDownloaded(); });
}

bool QLVPromo::IsSyncing()
{
    return host && host->syncing;
}

bool QLVPromo::IsAnythingShowing()
{
    return (_launchButton && _launchButton->IsShowing()) || (_fullScreenPlacement && _fullScreenPlacement->IsShowing());
}

void QLVPromo::OnMetaDataDownloaded()
{
    // Cleared first, so that each early return below leaves the library ready for another sync.
    host->syncing = false;
    const Result<std::string> text = host->resources.ReadMetaData();
    // Asked again, since a view may have opened during the download. The old metadata then stays.
    if (IsAnythingShowing() || !text)
        return;
    const Configuration& config = host->config;
    Result<QLVPromoMetaData> parsed = QLVPromoDataParser::ParseMetaData(
        *text, {config.RouterPropertyName, config.AppVersion, config.LanguageId, screen::Size()});
    host->metaData = parsed ? std::move(*parsed) : QLVPromoMetaData{};
    if (!host->metaData.IsSystemEnabled)
        return;
    host->syncing = true;
    host->resources.CheckImages(host->metaData, [](bool) { TryToShowLaunchButton(); });
    // With every picture already on disk CheckImages calls nothing back, and this call alone ends
    // the sync.
    TryToShowLaunchButton();
}

void QLVPromo::TryToShowLaunchButton()
{
    // Each finished picture leads here, but only the one that leaves nothing pending gets further.
    // Of three downloads, the first two to finish return at this point.
    if (!host || host->downloads.HasPendingDownloads())
        return;
    host->syncing = false;
    if (AdCount() == 0 || !_launchButton || !Handler().CanShowLaunchButton())
        return;
    const std::vector<QLVPromoAd>& ads = host->metaData.allAds;
    const auto first = std::ranges::find(ads, host->metaData.launchButtonMeta.FirstAd, &QLVPromoAd::Name);
    // The position of the ad that the metadata names as first, or 0 if no ad has that name.
    _launchButton->Activate(AdCount(), first == ads.end() ? 0 : static_cast<int>(first - ads.begin()));
}

void QLVPromo::RequestFullScreenView(int firstAd)
{
    if (AdCount() > 0 && _fullScreenPlacement)
        _fullScreenPlacement->Show(AdCount(), firstAd, host->metaData.PressToPlayString);
}

void QLVPromo::LaunchButtonPlacementActive(QLVPromoUI_LaunchButton& button)
{
    _launchButton = &button;
    // The button may appear after the pictures are ready, when no download is left to trigger
    // this.
    TryToShowLaunchButton();
}

void QLVPromo::RegisterFullScreenView(QLVPromoUI_FullScreenPlacement& placement)
{
    _fullScreenPlacement = &placement;
}

void QLVPromo::OnShowLaunchButton(int ad, int impressionNumber)
{
    Handler().OnShowLaunchButton(Ad(ad), impressionNumber);
}

void QLVPromo::FullScreenViewRequestedFromLaunchButton(int ad)
{
    // The app's handler has the last word on whether the view opens.
    if (Handler().OnFullScreenViewRequestedFromLaunchButton(Ad(ad)))
        RequestFullScreenView(ad);
}

void QLVPromo::OnShowFullScreenView(int ad)
{
    Handler().OnShowFullScreenView(Ad(ad));
}

void QLVPromo::PlayForFreeButtonClicked(int ad)
{
    Handler().OpenStorePage(Ad(ad));
}

void QLVPromo::CloseFullScreenViewClicked()
{
    // The handler hears of a close only when a view was really showing.
    if (!_fullScreenPlacement || !_fullScreenPlacement->IsShowing())
        return;
    _fullScreenPlacement->Hide();
    Handler().OnCloseFullScreenView();
}

Sprite QLVPromo::RequestIconTexture(int ad)
{
    return host->resources.Request(host->resources.iconPool, Ad(ad).IconTexture);
}

void QLVPromo::ReleaseIconTexture(const Sprite& sprite)
{
    // A sprite may be given back after the library's object has gone, and its pool with it.
    if (host)
        host->resources.iconPool.Release(sprite);
}

Sprite QLVPromo::RequestFullScreenTexture(int ad)
{
    // Large pictures have a pool of their own, so they do not push icons out of memory.
    return host->resources.Request(host->resources.mainImagePool, Ad(ad).FullScreenTexture);
}

void QLVPromo::ReleaseFullScreenTexture(const Sprite& sprite)
{
    if (host)
        host->resources.mainImagePool.Release(sprite);
}

} // namespace zarnok
