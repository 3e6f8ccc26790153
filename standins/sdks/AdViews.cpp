#include "standins/sdks/AdViews.h"

#include "platform/scene/World.h"

namespace zarnok::standin {

// TODO(#9): draw these.
Object& ShowAdPlaceholder(std::function<void(bool)> onEnd)
{
    Object& root = World::CreateRoot("AdPlaceholder");
    root.Add<Component>().CallAfter(3, [&root, onEnd = std::move(onEnd)] {
        root.Destroy();
        onEnd(true);
    });
    return root;
}

Object& ShowStalledAd(std::function<void()> onTimeout)
{
    return ShowAdPlaceholder([onTimeout = std::move(onTimeout)](bool) { onTimeout(); });
}

Object& ShowAdBanner(int, std::function<void()>)
{
    return World::CreateRoot("AdBanner");
}

} // namespace zarnok::standin
