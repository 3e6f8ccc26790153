#pragma once

#include "standins/console/game/Game.h"

#include <span>

namespace zarnok::console {

/// A sound chip: the tune on four channels, and one channel for each effect.
class Synth {
public:
    static constexpr int kSampleRate = 44100;

    /// A note that slides from one pitch to another while it fades out.
    struct Tone {
        enum class Wave { Square, Triangle, Noise } wave;
        float fromHertz, toHertz, seconds, volume;
        int steps = 0; ///< slides in so many jumps, as an arpeggio; 0 glides
    };

    void Play(const Sounds& sounds);
    void SetTune(bool playing) { _tunePlaying = playing; }
    void Render(std::span<std::int16_t> samples);

private:
    struct Channel {
        Tone tone{};
        float elapsed = 0, cycle = 0, noise = 0;
    };

    void PlayBeat(int beat);
    float Sample(Channel& channel);

    std::array<Channel, kSoundCount> _effects;
    std::array<Channel, 4> _tune;
    bool _tunePlaying = false;
    int _tuneSample = 0;
    std::uint32_t _random = 1;
};

} // namespace zarnok::console
