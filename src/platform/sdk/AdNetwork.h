#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zarnok::sdk {

class AdNetwork {
public:
    enum class CompletionState { SKIPPED, COMPLETED, UNKNOWN };
    enum class BannerPosition { BottomCenter };

    struct InitializationListener {
        std::function<void()> complete;
        std::function<void(std::string error, std::string message)> failed;
    };

    /// A show ends in exactly one of `failed` and `complete`.
    struct ShowListener {
        std::function<void(std::string placementId)> start;
        std::function<void(std::string placementId)> failed;
        std::function<void(std::string placementId, CompletionState state)> complete;
    };

    struct BannerOptions {
        std::function<void()> shown;
        std::function<void()> hidden;
        std::function<void()> clicked;
    };

    virtual ~AdNetwork() = default;

    virtual std::string Version() const = 0;
    virtual void SetMetaData(std::string_view category, std::string_view key, std::string_view value) = 0;
    virtual void SetDebugMode(bool debug) = 0;
    virtual void Initialize(std::string_view gameId, bool testMode, InitializationListener listener) = 0;

    /// A full-screen placement must be loaded anew for each show.
    virtual void Load(std::string_view placementId) = 0;
    virtual void Show(std::string_view placementId, ShowListener listener) = 0;

    /// The network loads its banners by itself once it has started.
    virtual bool IsBannerLoaded() const = 0;
    virtual void SetBannerLayout(bool centered, int marginRight) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(std::string_view placementId, BannerOptions options) = 0;
    virtual void HideBanner(bool destroy) = 0;
};

} // namespace zarnok::sdk
