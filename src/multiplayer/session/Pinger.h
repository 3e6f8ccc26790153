#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zarnok {

/// Times the relay's answers for the signal indicator. At most one ping is under way.
class Pinger {
public:
    static constexpr int64_t TIME_OUT_MILLIS = 3000;
    static constexpr int64_t TIME_IDLE_MILLIS = 3000;

    /// The protocol's clock: milliseconds since 0001-01-01 UTC.
    static int64_t Millis(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());
    /// The signal level for a reply time in milliseconds.
    static int calculateNumber(int64_t delta);

    /// True when a ping with the index `now` is to be sent.
    [[nodiscard]] bool Update(bool connected, int64_t now);
    void onPong(int64_t index, int64_t now);

    /// From 0 (no answer, or no connection) to 3.
    int number() const { return _connected ? _number : 0; }

private:
    bool _connected = false;
    int _number = 0;
    std::optional<int64_t> _lastSent; // while its answer is awaited
    int64_t _lastReceived = 0;
};

} // namespace zarnok
