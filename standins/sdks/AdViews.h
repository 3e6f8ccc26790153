#pragma once

#include "platform/scene/Object.h"

#include <functional>

/// What the ad stand-in puts on the screen. Each is a root object above all scenes.
namespace zarnok::standin {

/// Counts down a few seconds unless it is skipped, and then removes itself.
Object& ShowAdPlaceholder(std::function<void(bool watched)> onEnd);
/// A video that never starts: it gives up after a moment and removes itself.
Object& ShowStalledAd(std::function<void()> onTimeout);
/// At the bottom, in the middle of what `marginRight` pixels leave of the screen.
Object& ShowAdBanner(int marginRight, std::function<void()> onClick);

} // namespace zarnok::standin
