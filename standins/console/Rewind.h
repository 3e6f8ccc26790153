#pragma once

#include "standins/console/game/Machine.h"

#include <vector>

namespace zarnok::console {

/// A ring of the machine's latest past, ten snapshots for each second.
class Rewind {
public:
    /// Forgets the past and makes room for `seconds` of it. With none, nothing is recorded.
    void Reserve(int seconds);
    void Forget();

    /// Called before every frame.
    void Record(const Machine& machine);

    /// Takes the newest snapshot off the history; null once it is used up.
    const Machine* StepBack();
    /// Ends a playback with the last snapshot that `StepBack` gave, if any.
    const Machine* Finish();
    bool IsPlayingBack() const { return _reached != nullptr; }

private:
    std::vector<Machine> _ring;
    std::size_t _next = 0;
    std::size_t _count = 0;
    unsigned _frames = 0;
    const Machine* _reached = nullptr;
};

} // namespace zarnok::console
