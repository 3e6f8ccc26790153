#pragma once

#include "standins/console/sound/Synth.h"

#include <mutex>

namespace zarnok::console {

/// Plays the synth on the default audio device. Without one it stays silent.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// While it is off the tune stands still and effects are dropped.
    void SetOn(bool on);
    void Play(const Sounds& sounds, bool withTune);

private:
    static void Fill(void* speaker, std::uint8_t* bytes, int size);

    std::mutex _mutex; // the device calls `Fill` on a thread of its own
    Synth _synth;
    bool _on = false;
    bool _hasSubsystem = false;
    std::uint32_t _device = 0;
};

} // namespace zarnok::console
