/*
 * Declares an ad network that shows placeholders in place of ads, and holds its state: whether it
 * has started, which placements are loaded, and the views of the ad and the banner. Placements
 * must be loaded before they are shown, while a banner needs no loading.
 */
#pragma once

#include "platform/scene/Object.h"
#include "platform/sdk/AdNetwork.h"
#include "standins/sdks/Journal.h"

#include <set>

namespace zarnok::standin {

/// An ad network without ads: a labelled banner, and a short placeholder that can be watched or skipped.
class AdNetworkStandIn final : public sdk::AdNetwork {
public:
    std::string Version() const override { return "stand-in 1.0"; }
    void SetMetaData(std::string_view category, std::string_view key, std::string_view value) override;
    void SetDebugMode(bool debug) override;
    void Initialize(std::string_view gameId, bool testMode, InitializationListener listener) override;

    void Load(std::string_view placementId) override;
    void Show(std::string_view placementId, ShowListener listener) override;

    bool IsBannerLoaded() const override { return _started; }
    void SetBannerLayout(bool centered, int marginRight) override;
    // Has no effect: the banner view is always pinned to the bottom.
    void SetBannerPosition(BannerPosition) override {}
    void ShowBanner(std::string_view placementId, BannerOptions options) override;
    void HideBanner(bool destroy) override;

private:
    void Fail(const std::string& placementId, const ShowListener& listener, std::string_view reason) const;

    Journal _journal{"ads"};
    bool _started = false;
    std::set<std::string> _loaded;
    Ref<Object> _placeholder;

    bool _bannerCentered = true;
    int _bannerMarginRight = 0;
    // Kept after `ShowBanner` because `clicked` and `hidden` are called later.
    BannerOptions _bannerOptions;
    Ref<Object> _banner;
};

} // namespace zarnok::standin
