/*
 * Counts how far the game may run and keeps the keys of released frames until they are fetched.
 */
#include "multiplayer/session/FrameQueue.h"

#include <algorithm>

namespace zarnok {

void FrameQueue::SetFramePerUpdate(int framePerUpdate)
{
    std::scoped_lock lock(_lock);
    _fasterFrame = std::max(framePerUpdate, 1) - 1;
}

void FrameQueue::onCloudStart(int frame, std::vector<uint8_t> state)
{
    std::scoped_lock lock(_lock);
    _frameDatas.clear();
    _maxFrame = std::clamp(frame, 0, kLastFrame);
    // Recorded before the extra frames are released: at three per update, a start at 100 restarts
    // at 100 and releases up to 102.
    _restart = Restart{_maxFrame, std::move(state)};
    Release(_fasterFrame);
}

void FrameQueue::FrameUpdate(std::optional<proto::FrameInfo> info)
{
    std::scoped_lock lock(_lock);
    if (_maxFrame == kLastFrame)
        return;
    Release(1);
    if (info)
        _frameDatas.push_back({_maxFrame, std::move(*info)});
    // Continuing that example, the keys go to 103 and the count ends at 105.
    Release(_fasterFrame);
}

void FrameQueue::Clear()
{
    std::scoped_lock lock(_lock);
    _maxFrame = -1;
    _frameDatas.clear();
    _restart.reset();
}

std::optional<FrameQueue::Restart> FrameQueue::TakeRestart()
{
    std::scoped_lock lock(_lock);
    return std::exchange(_restart, std::nullopt);
}

std::optional<proto::FrameInfo> FrameQueue::getAvailableFrame(int frameIndex)
{
    std::scoped_lock lock(_lock);
    if (frameIndex > _maxFrame)
        return std::nullopt;
    // Only the front is compared, so frames must be asked for in ascending order, skipping none
    // that holds keys.
    if (_frameDatas.empty() || _frameDatas.front().frame != frameIndex)
        return proto::FrameInfo{};
    auto info = std::move(_frameDatas.front().info);
    _frameDatas.pop_front();
    return info;
}

int FrameQueue::MaxFrame() const
{
    std::scoped_lock lock(_lock);
    return _maxFrame;
}

void FrameQueue::Release(int frames)
{
    // Added in 64 bits, since the sum could overflow an int near the cap. The caller holds the
    // lock.
    _maxFrame = static_cast<int>(std::min<int64_t>(int64_t{_maxFrame} + frames, kLastFrame));
}

} // namespace zarnok
