#pragma once

#include "platform/scene/Component.h"
#include "services/cross_promotion/library/QLVPResourceManager.h"

namespace zarnok {

class QLVPromoUI_FullScreenPlacement;
class QLVPromoUI_LaunchButton;

/// The app's side of the promotion library.
class IQLVPromoHandler {
public:
    virtual ~IQLVPromoHandler() = default;

    virtual bool CanShowLaunchButton() = 0;
    virtual void OnShowLaunchButton(const QLVPromoAd& ad, int impressionNumber) = 0;
    /// True lets the view open.
    virtual bool OnFullScreenViewRequestedFromLaunchButton(const QLVPromoAd& ad) = 0;
    virtual void OnShowFullScreenView(const QLVPromoAd& ad) = 0;
    virtual void OpenStorePage(const QLVPromoAd& ad) = 0;
    virtual void OnCloseFullScreenView() = 0;
};

/// The publisher's promotion library: a launch button that opens a paged full-screen view of other titles.
/// Until `Initialise` is called, which this app never does, its components stay hidden.
class QLVPromo {
public:
    struct Configuration {
        std::shared_ptr<IQLVPromoHandler> AppHandler;
        files::Path PersistentDataPath;
        std::string LanguageId;
        std::string AppVersion;
        std::string RouterPropertyName;
        bool DevelopmentMode = false;
    };

    /// Only the first call counts.
    static void Initialise(Configuration config);
    /// Fetches the metadata and its pictures again, unless that is under way or the player is looking at them.
    static void ServerSync();
    static bool IsSyncing();
    static void RequestFullScreenView(int firstAd);

    // For the components. An ad is named by its index in the metadata.

    static void LaunchButtonPlacementActive(QLVPromoUI_LaunchButton& button);
    static void LaunchButtonPlacementInactive() { _launchButton = nullptr; }
    static void RegisterFullScreenView(QLVPromoUI_FullScreenPlacement& placement);
    static void UnregisterFullScreenView() { _fullScreenPlacement = nullptr; }

    static void OnShowLaunchButton(int ad, int impressionNumber);
    static void FullScreenViewRequestedFromLaunchButton(int ad);
    static void OnShowFullScreenView(int ad);
    static void PlayForFreeButtonClicked(int ad);
    static void CloseFullScreenViewClicked();

    /// Each request that gives a sprite is answered by one release.
    static Sprite RequestIconTexture(int ad);
    static void ReleaseIconTexture(const Sprite& sprite);
    static Sprite RequestFullScreenTexture(int ad);
    static void ReleaseFullScreenTexture(const Sprite& sprite);

private:
    static bool IsAnythingShowing();
    static void OnMetaDataDownloaded();
    static void TryToShowLaunchButton();

    static Ref<QLVPromoUI_LaunchButton> _launchButton;
    static Ref<QLVPromoUI_FullScreenPlacement> _fullScreenPlacement;
};

} // namespace zarnok
