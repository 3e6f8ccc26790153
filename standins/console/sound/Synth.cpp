/*
 * Makes the tune and the sound effects as 16-bit samples, one at a time. `Render` starts the notes
 * of a beat through `PlayBeat` whenever `_tuneSample` reaches a beat's first sample, then adds up
 * `Sample` of every channel. `Play` and `PlayBeat` start a sound by overwriting its channel, which
 * also sets its clock back to zero.
 */
#include "standins/console/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace zarnok::console {
namespace {

using Tone = Synth::Tone;
using enum Tone::Wave;

/// In the order of `Sound`.
constexpr std::array<Tone, kSoundCount> kEffects = {{
    {Square, 880, 1320, 0.07F, 0.14F, 2},
    {Square, 440, 1760, 0.36F, 0.16F, 6},
    {Noise, 9000, 4000, 0.07F, 0.10F},
    {Noise, 3200, 500, 0.12F, 0.36F},
    {Square, 420, 50, 0.40F, 0.22F},
    {Square, 240, 620, 0.14F, 0.11F},
    {Noise, 1200, 9000, 0.45F, 0.20F},
    {Triangle, 130, 36, 0.22F, 0.50F},
    {Square, 440, 1760, 1.10F, 0.18F, 8},
    {Triangle, 440, 110, 1.60F, 0.40F, 6},
}};

// The tune is four bars of sixteenths at 118 beats a minute. Notes are semitones above A.
constexpr int kBeatSamples = Synth::kSampleRate * 15 / 118;
constexpr int kBeats = 64;
constexpr int o = -99; // a rest
constexpr std::array kRoots = {0, 0, -4, -2};
constexpr std::array kBass = {0, o, 0, 12, o, 0, o, 0, 0, o, 12, o, 0, 7, 10, 12};
constexpr std::array<int, kBeats> kLead = {
    12, o, o, 15, o, o, 19, o, 17, o, 15, o, 17, o, o,  o, //
    12, o, o, 15, o, o, 19, o, 22, o, 19, o, 17, o, 15, o, //
    20, o, o, 19, o, o, 15, o, 12, o, o,  o, 15, o, 17, o, //
    17, o, o, 14, o, o, 10, o, 14, o, 17, o, 19, o, o,  o,
};

Tone Note(Tone::Wave wave, float rootHertz, int semitones, float seconds, float volume)
{
    const float hertz = rootHertz * std::exp2(static_cast<float>(semitones) / 12);
    return {wave, hertz, hertz, seconds, volume};
}

} // namespace

void Synth::Play(const Sounds& sounds)
{
    for (int sound = 0; sound < kSoundCount; ++sound)
        if (sounds.bits[sound])
            _effects[sound] = {kEffects[sound]};
}

void Synth::PlayBeat(int beat)
{
    // The bass pattern repeats in each bar, moved by the bar's root. Beat 35 is in bar 2 (counted
    // from 0) with root -4 and has note 12, so it plays 8 semitones above 55 Hz, about 87 Hz.
    auto& [bass, lead, drum, cymbal] = _tune;
    if (const int note = kBass[beat % 16]; note != o)
        bass = {Note(Triangle, 55, kRoots[beat / 16] + note, 0.2F, 0.26F)};
    if (kLead[beat] != o)
        lead = {Note(Square, 220, kLead[beat], 0.34F, 0.05F)};
    if (beat % 4 == 0)
        drum = {{Triangle, 150, 40, 0.12F, 0.30F}};
    if (beat % 8 == 4)
        cymbal = {{Noise, 6000, 3000, 0.13F, 0.10F}};
    else if (beat % 2 == 0)
        cymbal = {{Noise, 16000, 16000, 0.03F, 0.04F}};
}

float Synth::Sample(Channel& channel)
{
    const Tone& tone = channel.tone;
    // An unused channel has a tone of 0 seconds, so it also returns here, before the divisions
    // below.
    if (channel.elapsed >= tone.seconds)
        return 0;
    const float progress = channel.elapsed / tone.seconds;
    // With 2 steps from 880 to 1320 Hz, the first half gives slide 0 and the second 1, so the
    // pitch jumps once. The power below makes equal steps of slide equal musical intervals.
    const float slide = tone.steps > 1 ? std::floor(progress * tone.steps) / (tone.steps - 1) : progress;
    channel.elapsed += 1.0F / kSampleRate;
    channel.cycle += tone.fromHertz * std::pow(tone.toHertz / tone.fromHertz, slide) / kSampleRate;
    // One subtraction is enough, as no tone reaches the sample rate. Noise takes a new random
    // level at each wrap, so its hertz set how often the level changes.
    if (channel.cycle >= 1) {
        channel.cycle -= 1;
        _random = _random * 1664525 + 1013904223;
        channel.noise = static_cast<float>(_random >> 16) / 32768 - 1;
    }
    const float level = tone.wave == Square     ? (channel.cycle < 0.5F ? 1.0F : -1.0F)
                        : tone.wave == Triangle ? 4 * std::abs(channel.cycle - 0.5F) - 1
                                                : channel.noise;
    return level * tone.volume * (1 - progress);
}

void Synth::Render(std::span<std::int16_t> samples)
{
    for (auto& sample : samples) {
        if (_tunePlaying && _tuneSample % kBeatSamples == 0)
            PlayBeat(_tuneSample / kBeatSamples);
        // Stopping rewinds the tune to its first beat, while notes already started fade out.
        _tuneSample = _tunePlaying ? (_tuneSample + 1) % (kBeats * kBeatSamples) : 0;

        float mix = 0;
        for (auto& channel : _tune)
            mix += Sample(channel);
        for (auto& channel : _effects)
            mix += Sample(channel);
        sample = static_cast<std::int16_t>(std::clamp(mix, -1.0F, 1.0F) * 24000);
    }
}

} // namespace zarnok::console
