#pragma once

#include <atomic>
#include <chrono>

namespace zarnok {

/// The device's date and time. Safe from any thread.
class WallClock {
public:
    using Time = std::chrono::system_clock::time_point;

    static Time Now() { return std::chrono::system_clock::now() + _offset.load(); }
    /// Sets the clock for this process only; it runs on from there.
    static void Set(Time now) { _offset = now - std::chrono::system_clock::now(); }

private:
    static inline std::atomic<Time::duration> _offset;
};

} // namespace zarnok
