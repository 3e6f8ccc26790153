#pragma once

#include "platform/graphics/Sprite.h"

#include <vector>

namespace zarnok {

/// One frame of a promoted title's animation.
struct SpriteFrame {
    Sprite sprite;
    /// In seconds.
    float delay = 0;
    int indexFrame = 0;
    int indexCrossPromo = 0;

    bool operator==(const SpriteFrame&) const = default;
};

/// The frames of all promoted titles, in the order in which they were added.
class SpriteFrames {
public:
    static SpriteFrames& instance();

    void Init() { _sprites.clear(); }
    /// A frame that is there already is not added again.
    void AddSprite(SpriteFrame frame);
    std::vector<SpriteFrame> GetSpriteFrame(int indexCrossPromo) const;
    /// Null when there is none. Valid until the store changes.
    SpriteFrame* GetSprite(int indexFrame, int indexCrossPromo);
    static void UpdateSprite(SpriteFrame& frame, Sprite sprite) { frame.sprite = std::move(sprite); }

private:
    std::vector<SpriteFrame> _sprites;
};

} // namespace zarnok
