/*
 * Opens an SDL audio device whose callback asks the synth for samples. `Play` and `SetOn` come
 * from the caller's thread and `Fill` from the device's, so all three take `_mutex` before
 * touching `_synth` or `_on`.
 */
#include "standins/console/sound/Speaker.h"

#include <SDL.h>

#include <algorithm>

namespace zarnok::console {

Speaker::Speaker() : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
{
    if (!_hasSubsystem)
        return;
    SDL_AudioSpec format{};
    format.freq = Synth::kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = 512;
    format.callback = Fill;
    format.userdata = this;
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device != 0)
        SDL_PauseAudioDevice(_device, 0);
}

Speaker::~Speaker()
{
    // Closing ends the callbacks before `_synth` and `_mutex`, which `Fill` uses, are destroyed.
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    if (_hasSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetOn(bool on)
{
    const std::lock_guard lock(_mutex);
    _on = on;
}

void Speaker::Play(const Sounds& sounds, bool withTune)
{
    const std::lock_guard lock(_mutex);
    _synth.SetTune(withTune);
    if (_on)
        _synth.Play(sounds);
}

void Speaker::Fill(void* speaker, std::uint8_t* bytes, int size)
{
    auto& self = *static_cast<Speaker*>(speaker);
    // SDL gives the size in bytes: 1024 bytes are 512 samples.
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t));
    const std::lock_guard lock(self._mutex);
    if (self._on)
        self._synth.Render(samples);
    else
        std::ranges::fill(samples, 0);
}

} // namespace zarnok::console
