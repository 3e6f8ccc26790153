/*
 * Keeps the frames of all titles in one flat list and finds them by linear search on the title's
 * index.
 */
#include "services/cross_promotion/SpriteFrames.h"

#include <algorithm>

namespace zarnok {

SpriteFrames& SpriteFrames::instance()
{
    static SpriteFrames store;
    return store;
}

void SpriteFrames::AddSprite(SpriteFrame frame)
{
    // All fields are compared, so a frame with the same indexes but another delay is added as
    // well.
    if (std::ranges::find(_sprites, frame) == _sprites.end())
        _sprites.push_back(std::move(frame));
}

std::vector<SpriteFrame> SpriteFrames::GetSpriteFrame(int indexCrossPromo) const
{
    std::vector<SpriteFrame> frames;
    // Frames come out in the order of adding; they are not sorted by indexFrame.
    std::ranges::copy_if(_sprites, std::back_inserter(frames),
                         [=](const SpriteFrame& frame) { return frame.indexCrossPromo == indexCrossPromo; });
    return frames;
}

SpriteFrame* SpriteFrames::GetSprite(int indexFrame, int indexCrossPromo)
{
    const auto found = std::ranges::find_if(_sprites, [=](const SpriteFrame& frame) {
        return frame.indexFrame == indexFrame && frame.indexCrossPromo == indexCrossPromo;
    });
    return found == _sprites.end() ? nullptr : &*found;
}

} // namespace zarnok
