#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "services/cross_promotion/CrossPromoRouter.h"

namespace zarnok {

/// Fills `SpriteFrames` with the animations of the promoted titles, from the network or from the cache on disk.
/// Nothing that goes wrong here is shown to the player: the carousel only stays empty.
class CrossPromoManager final : public CorvaneMonoSingleton<CrossPromoManager> {
public:
    /// Every title's animation is there. The flag is stored, so at a start it still speaks of the run before.
    static bool completedCreateGif();
    /// Frames are still on their way into the store, whatever the flag says.
    bool IsLoading() const { return _runningLoads > 0; }
    /// The router or a title has failed, and nothing else is on its way: no content will come until a later fetch.
    bool HasGivenUp() const { return _hasGivenUp; }
    const std::vector<CrossPromoObject>& listObj() const { return _listObj; }

private:
    void Start() override;
    void OnDestroy() override;

    Routine WaitCountryIndex();
    Routine WaitNetworkConnect();
    Routine DownloadRouterMeta();
    void UseRouter(const std::string& text);
    Routine LoadGifFromCache();

    void StartTitles(std::vector<CrossPromoObject> titles, bool isCurrent);
    Routine LoadTitle(CrossPromoObject data, bool isCurrent);

    std::vector<CrossPromoObject> _listObj;
    int _runningLoads = 0;
    std::size_t _completedTitles = 0;
    bool _hasGivenUp = false;
    double _nextFetchTime = 0;
};

} // namespace zarnok
