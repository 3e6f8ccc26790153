/*
 * Keeps snapshots of the machine in a ring that overwrites the oldest, and hands them back newest
 * first.
 */
#include "standins/console/Rewind.h"

#include <algorithm>
#include <utility>

namespace zarnok::console {
namespace {

constexpr int kFramesApart = 6;
constexpr int kLongestSeconds = 120;

} // namespace

void Rewind::Reserve(int seconds)
{
    // 10 seconds give 10 * 60 / 6 = 100 slots; 500 are cut to 120, for 1200.
    _ring = std::vector<Machine>(std::clamp(seconds, 0, kLongestSeconds) * 60 / kFramesApart);
    Forget();
}

void Rewind::Forget()
{
    _next = _count = _frames = 0;
    _reached = nullptr;
}

void Rewind::Record(const Machine& machine)
{
    if (_ring.empty() || _frames++ % kFramesApart != 0)
        return;
    _ring[_next] = machine;
    _next = (_next + 1) % _ring.size();
    _count = std::min(_count + 1, _ring.size());
}

const Machine* Rewind::StepBack()
{
    if (_count == 0)
        return nullptr;
    --_count;
    // The size is added first because the index is unsigned: in 100 slots, 0 steps back to 99.
    _next = (_next + _ring.size() - 1) % _ring.size();
    return _reached = &_ring[_next];
}

const Machine* Rewind::Finish()
{
    // Makes the next frame record at once, into the slot just reached.
    _frames = 0;
    return std::exchange(_reached, nullptr);
}

} // namespace zarnok::console
