/*
 * Loads the promoted titles into the shared `SpriteFrames` store, from the network or from the
 * disk cache. A router text lists the titles; each one then loads in its own routine, decoding on
 * a worker and making its textures a frame at a time. Saved flags carry the state between runs:
 * whether the last load was completed, in which language, and for which router version. Offline,
 * only a completed load in the current language is used at the start; otherwise the manager waits
 * for a connection.
 */
#include "services/cross_promotion/CrossPromoManager.h"

#include "frame/config/GameConfigs.h"
#include "frame/config/Hosts.h"
#include "frame/device/NetworkManager.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/device/Settings.h"
#include "platform/net/Http.h"
#include "platform/scene/Worker.h"
#include "services/cross_promotion/CrossPromoCache.h"
#include "services/cross_promotion/SpriteFrames.h"

#include <re2/re2.h>

namespace zarnok {
namespace {

constexpr std::string_view kCacheVersion = "version_cross_promo";
constexpr std::string_view kHasCached = "HasGifCache";
constexpr std::string_view kCompleted = "CompletedCreateGif";
constexpr std::string_view kCompletedLanguage = "CompletedOnSystemLanguage";
constexpr float kSecondsBetweenFetches = 60;

void SetCompleted(bool completed)
{
    prefs::SetBool(kCompleted, completed);
    // This flag is only ever set here, not cleared: it tells that some load has once been
    // completed, even while a new one is under way.
    if (completed)
        prefs::SetBool(kHasCached, true);
    prefs::Save();
}

bool NeedRedownload()
{
    // Titles completed under another system language count as outdated.
    return prefs::GetString(kCompletedLanguage) != device::SystemLanguageName();
}

http::Request RouterRequest()
{
    const std::string host = Host("storageHost");
    const std::string location =
        settings::GetString("crossPromoRouter", "https://" + host + "/CorvaneStandalone/Image/cpp/RouterMetaS.json");
    // The setting may hold a file path as well as an address, and "://" tells them apart.
    return strings::Contains(location, "://") ? http::Get(location) : http::GetFile(location);
}

bool IsWebAddress(const std::string& url)
{
    static const RE2 pattern(R"(http(s)?://([\w-]+.)+[\w-]+(/[\w\- ./?%&=])?)");
    // The whole text must fit, so any scheme but http and https is refused.
    return RE2::FullMatch(url, pattern);
}

/// A title that cannot be cached still shows in this run.
Result<std::vector<gif::Frame>> DecodeAndCache(int index, const std::string& gifBytes)
{
    Result<std::vector<gif::Frame>> frames = gif::Decode(gifBytes);
    if (!frames)
        return frames;
    if (const Status cached = promo_cache::WriteTitle(index, gifBytes, *frames); !cached)
        Warn("{}", cached.error().message);
    return frames;
}

/// One texture a frame, so that the menu keeps its pace.
Task<bool> AddFrames(Result<std::vector<gif::Frame>> frames, int index)
{
    // A failure shows before any sprite is added, so a title whose cached copy fails can be
    // downloaded without doubling its frames.
    if (!frames) {
        Warn("promoted title {}: {}", index, frames.error().message);
        co_return false;
    }
    int number = 0;
    for (const gif::Frame& frame : *frames) {
        auto texture = std::make_shared<Texture>(frame.picture);
        texture->SetSampling(Texture::Sampling::Point);
        // Frames of several titles arrive interleaved, so each carries its title's index and its
        // own number.
        SpriteFrames::instance().AddSprite({Sprite(std::move(texture)), frame.delay, number++, index});
        co_await NextFrame();
    }
    co_return true;
}

Task<bool> LoadGif(CrossPromoObject data)
{
    if (!promo_cache::HasTitle(data.index))
        co_return false;
    // Reading and decoding the PNGs takes long, so only the textures are left for after the
    // worker.
    auto frames = co_await OnWorker(std::bind_front(promo_cache::ReadTitle, data.index));
    co_return co_await AddFrames(std::move(frames), data.index);
}

Task<bool> DownloadGif(CrossPromoObject data)
{
    if (!IsWebAddress(data.url)) {
        Warn("Wrong URL!");
        co_return false;
    }
    http::Response response = co_await http::Fetch(http::Get(data.url));
    if (!response)
        co_return false;
    auto frames = co_await OnWorker(std::bind_front(DecodeAndCache, data.index, std::move(response.body)));
    co_return co_await AddFrames(std::move(frames), data.index);
}

} // namespace

bool CrossPromoManager::completedCreateGif()
{
    return prefs::GetBool(kCompleted);
}

void CrossPromoManager::Start()
{
    if (NetworkManager::IsConnect()) {
        StartRoutine(WaitCountryIndex());
    } else if (completedCreateGif() && !NeedRedownload()) {
        StartRoutine(LoadGifFromCache());
    } else {
        // The old completion no longer holds, as it is missing or belongs to another language.
        SetCompleted(false);
        StartRoutine(WaitNetworkConnect());
    }
}

void CrossPromoManager::OnDestroy()
{
    // The store outlives the window, and its textures must not.
    if (instance() == this)
        SpriteFrames::instance().Init();
}

Routine CrossPromoManager::WaitCountryIndex()
{
    co_await Until([] { return GameConfigs::isUpdateCountryIndexCompleted; });
    co_await DownloadRouterMeta();
}

Routine CrossPromoManager::WaitNetworkConnect()
{
    // The pause counts from the end of the last fetch: after one that ended at second 100, the
    // next starts at 160 at the earliest.
    co_await Until([this] { return NetworkManager::IsConnect() && Clock::Now() >= _nextFetchTime; });
    co_await DownloadRouterMeta();
}

Routine CrossPromoManager::DownloadRouterMeta()
{
    // Cleared for as long as the load lasts, so an app that ends midway does not take a partial
    // cache for a whole one.
    SetCompleted(false);
    _hasGivenUp = false;
    const http::Response response = co_await http::Fetch(RouterRequest());
    _nextFetchTime = Clock::Now() + kSecondsBetweenFetches;
    // Parsing the router needs a value from the config, which may arrive later than the response.
    co_await Until([] { return GameConfigs::configLoaded; });
    if (response && !response.body.empty()) {
        UseRouter(response.body);
    } else if (prefs::GetBool(kHasCached)) {
        // No usable response came, so titles from an earlier run are shown instead.
        co_await LoadGifFromCache();
        SetCompleted(true);
    }
    // Titles that have been started tell for themselves.
    _hasGivenUp = !completedCreateGif() && !IsLoading();
}

void CrossPromoManager::UseRouter(const std::string& text)
{
    Result<CrossPromoRouter> router = CrossPromoRouter::Parse(text, GameConfigs::xpromo_router);
    if (!router) {
        // An unreadable router leaves the cache and its version untouched.
        Warn("{}", router.error().message);
        return;
    }
    // A router without a version equals no stored one, so it resets the cache each time. With the
    // same version and language, titles already on disk are kept and only the others are
    // downloaded.
    if (router->version != prefs::GetString(kCacheVersion) || NeedRedownload()) {
        const Status reset = promo_cache::Reset(text);
        if (!reset)
            Warn("{}", reset.error().message);
        // What a failed reset leaves behind must not pass for this version at the next start.
        prefs::SetString(kCacheVersion, reset ? router->version.value_or("") : "");
        prefs::Save();
    }
    StartTitles(std::move(router->titles), true);
}

Routine CrossPromoManager::LoadGifFromCache()
{
    co_await Until([] { return GameConfigs::configLoaded; });
    const Result<std::string> text = promo_cache::ReadRouter();
    Result<CrossPromoRouter> router = text ? CrossPromoRouter::Parse(*text, GameConfigs::xpromo_router) : text.error();
    if (router) {
        StartTitles(std::move(router->titles), false);
        co_return;
    }
    // Without its copy of the router the cache is of no use offline, so the next router must replace it.
    prefs::DeleteKey(kCacheVersion);
    StartRoutine(WaitNetworkConnect());
}

/// `isCurrent`: the titles come from a router that has just been fetched, not from the stored copy.
void CrossPromoManager::StartTitles(std::vector<CrossPromoObject> titles, bool isCurrent)
{
    // Emptied first, or frames of an earlier list would stay among the new ones.
    SpriteFrames::instance().Init();
    _listObj = std::move(titles);
    _completedTitles = 0;
    // With no titles, no `LoadTitle` would run to report completion.
    if (_listObj.empty())
        SetCompleted(true);
    for (const CrossPromoObject& title : _listObj)
        StartRoutine(LoadTitle(title, isCurrent));
}

Routine CrossPromoManager::LoadTitle(CrossPromoObject data, bool isCurrent)
{
    ++_runningLoads;
    // The cache comes first; a download follows only if that fails and the router is fresh, since
    // a stored one may list outdated addresses.
    const bool loaded = co_await LoadGif(data) || (isCurrent && co_await DownloadGif(data));
    // Lowered before the check below, so that this load no longer counts as running.
    --_runningLoads;
    // With three titles, the first two to load raise the count to 1 and 2 and stop here, and the
    // third goes on. A failed title is not counted, so the list then never completes.
    if (!loaded || ++_completedTitles < _listObj.size()) {
        _hasGivenUp = !completedCreateGif() && !IsLoading();
        co_return;
    }
    // Titles from the stored router may be in an earlier language, so they must not be recorded
    // under the current one.
    if (isCurrent)
        prefs::SetString(kCompletedLanguage, device::SystemLanguageName());
    SetCompleted(true);
}

} // namespace zarnok
