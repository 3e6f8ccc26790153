#pragma once

#include "platform/scene/Clock.h"

#include <cstdint>

namespace zarnok {

/// Whole seconds running down to 0.
class Countdown {
public:
    void Start(int64_t seconds)
    {
        _length = _left = seconds;
        _startTime = Clock::Now();
    }
    void Stop() { _left = 0; }

    /// Call it each frame; true when `SecondsLeft` has changed, so that a text is built once a second.
    bool Tick()
    {
        if (_left == 0)
            return false;
        const int64_t before = _left;
        _left = std::max<int64_t>(0, _length - static_cast<int64_t>(Clock::Now() - _startTime));
        return _left != before;
    }

    int64_t SecondsLeft() const { return _left; }

private:
    int64_t _length = 0;
    int64_t _left = 0;
    double _startTime = 0;
};

} // namespace zarnok
