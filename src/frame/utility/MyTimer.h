#pragma once

#include <algorithm>
#include <utility>

namespace zarnok {

/// A countdown in seconds that moves only when its owner calls `Update`.
class MyTimer {
public:
    explicit MyTimer(float second = 0) : _totalTime(second), _timeLeft(second) {}

    void SetTime(float second) { *this = MyTimer(second); }
    void Update(float dt)
    {
        if (_timeLeft > 0)
            _timeLeft = std::max(_timeLeft - dt, 0.0f);
    }

    float GetTargetTime() const { return _totalTime; }
    float GetPercent() const { return _totalTime > 0 ? 1 - _timeLeft / _totalTime : 1; }
    bool IsDone() const { return _timeLeft <= 0; }
    /// True for the first call after the time ran out.
    bool IsJustDone() { return IsDone() && !std::exchange(_reported, true); }

private:
    float _totalTime;
    float _timeLeft;
    bool _reported = false;
};

} // namespace zarnok
