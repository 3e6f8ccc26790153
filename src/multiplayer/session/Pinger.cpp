/*
 * Keeps one ping under way at a time and turns the delay of its answer into a signal level.
 */
#include "multiplayer/session/Pinger.h"

namespace zarnok {

int64_t Pinger::Millis(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    // Unix time 0 comes out as 62135596800000.
    constexpr sys_days kYearOne = year{1} / January / 1;
    return (floor<milliseconds>(time) - kYearOne).count();
}

int Pinger::calculateNumber(int64_t delta)
{
    if (delta < 70)
        return 3;
    return delta < 150 ? 2 : 1;
}

bool Pinger::Update(bool connected, int64_t now)
{
    _connected = connected;
    if (!connected) {
        _lastSent.reset();
    } else if (_lastSent && now - *_lastSent >= TIME_OUT_MILLIS) {
        // The idle time restarts here: a ping sent at 10000 and given up at 13000 is followed by
        // one at 16000.
        _lastSent.reset();
        _number = 0;
        _lastReceived = now;
    } else if (!_lastSent && now - _lastReceived >= TIME_IDLE_MILLIS) {
        _lastSent = now;
        return true;
    }
    return false;
}

void Pinger::onPong(int64_t index, int64_t now)
{
    // Also drops late answers, since an empty `_lastSent` equals no index.
    if (index != _lastSent)
        return;
    _lastSent.reset();
    _number = calculateNumber(now - index);
    _lastReceived = now;
}

} // namespace zarnok
