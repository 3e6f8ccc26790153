#pragma once

#include "multiplayer/messages/IngameMessages.h"

#include <deque>
#include <limits>
#include <mutex>

namespace zarnok {

/// The frames that the relay has released, with the keys attached to them. Safe from any thread.
class FrameQueue {
public:
    /// Frame numbers stop here, so that the counter of the next frame still fits.
    static constexpr int kLastFrame = std::numeric_limits<int>::max() - 1;

    struct Restart {
        int resetFrame = 0;
        std::vector<uint8_t> resetState;
    };

    /// How many frames each update releases; below 1 counts as 1.
    void SetFramePerUpdate(int framePerUpdate);

    /// The relay (re)started the game.
    void onCloudStart(int frame, std::vector<uint8_t> state);
    /// Releases the next frames; the keys belong to the first of them.
    void FrameUpdate(std::optional<proto::FrameInfo> info);
    void Clear();

    /// The last start, once.
    std::optional<Restart> TakeRestart();
    /// Nothing while the frame is not released; a frame without keys when none were attached to it.
    std::optional<proto::FrameInfo> getAvailableFrame(int frameIndex);

    /// The highest released frame; -1 when there is none.
    int MaxFrame() const;
    /// How many released frames lie beyond this one.
    int countBuffer(int frameIndex) const { return MaxFrame() - frameIndex; }

private:
    struct Entry {
        int frame;
        proto::FrameInfo info;
    };

    void Release(int frames);

    mutable std::mutex _lock;
    int _fasterFrame = 0;
    int _maxFrame = -1;
    std::deque<Entry> _frameDatas;
    std::optional<Restart> _restart;
};

} // namespace zarnok
