#pragma once

#include <cstdint>

namespace zarnok {

/// The one clock of the main thread. It moves once a frame: by real time in the app, by fixed steps in a test.
class Clock {
public:
    /// Seconds between the previous frame and this one.
    static float DeltaTime() { return _deltaTime; }
    /// Seconds since the first frame.
    static double Now() { return _now; }
    static std::int64_t Frame() { return _frame; }

    static void Advance(float seconds)
    {
        _deltaTime = seconds;
        _now += seconds;
        ++_frame;
    }

private:
    static inline float _deltaTime = 0;
    static inline double _now = 0;
    static inline std::int64_t _frame = 0;
};

} // namespace zarnok
