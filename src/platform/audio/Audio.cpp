/*
 * Plays sound effects and one music track through SDL_mixer. The device opens when a clip is first
 * played or measured; settings made earlier are only stored. The main state is the `Mixer`
 * singleton, which owns the decoded sounds, and `level`, which the callers write and the mixer's
 * thread reads after each buffer. That is why the fields of `level` are atomic and why a new
 * volume is heard only from a following buffer on.
 */
#include "platform/audio/Audio.h"

#include "platform/Log.h"
#include "platform/storage/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace zarnok {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;
// 44100 * 2 * 2 = 176400.
constexpr float kBytesPerSecond = kSampleRate * kChannels * sizeof(Sint16);

/// How loud the music is. The mixer's thread advances the fade, so it stays smooth while a scene loads.
struct MusicLevel {
    std::atomic<float> volume = 1;
    std::atomic<bool> muted = false;
    std::atomic<float> fade = 1;
    std::atomic<float> fadeTarget = 1;
    std::atomic<float> fadePerSecond = 0;

    void Advance(float seconds)
    {
        float from = fade;
        const float step = fadePerSecond * seconds;
        // Moves towards the target by at most one step and cannot overshoot. With 0.5 per second,
        // a buffer of 4096 bytes lasts 0.023 s and takes the fade from 1 to about 0.988. The
        // exchange fails if `FadeMusic` has set the fade in the meantime, so the newer value wins.
        // The step must not be negative, or the bounds of the clamp would cross.
        fade.compare_exchange_strong(from, std::clamp(fadeTarget.load(), from - step, from + step));
    }

    void Apply() const { Mix_VolumeMusic(muted ? 0 : static_cast<int>(volume * fade * MIX_MAX_VOLUME)); }
};

MusicLevel level;
AudioClip currentMusic;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <class T>
std::unique_ptr<T, Free> Load(const AudioClip& clip, T* (*decode)(SDL_RWops*, int))
{
    if (!clip)
        return nullptr;
    const auto file = resources::Find(clip.Path());
    // `SDL_TRUE` makes the decoder close the file. A file that does not open gives a null sound
    // and ends in the same warning.
    std::unique_ptr<T, Free> sound(file ? decode(SDL_RWFromFile(file->c_str(), "rb"), SDL_TRUE) : nullptr);
    if (!sound)
        Warn("cannot load the sound {}", clip.Path());
    return sound;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of its own, ahead of our one warning. SDL loads it, if anyone does.
void SilenceAlsa()
{
    using Handler = decltype(&IgnoreAlsaError);
    // Looked up by name, so the program needs no link to ALSA; when the symbol is not found,
    // nothing is set.
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaError);
}

class Mixer {
public:
    /// Opens the device on first use.
    static Mixer& Get()
    {
        static Mixer mixer;
        return mixer;
    }

    /// False until the device is open, so that changing a setting does not open it.
    static inline bool isOpen = false;

    Mix_Chunk* Effect(const AudioClip& clip)
    {
        // A failed load stays in the map as null, so it is warned about once and not tried again.
        // The chunks live as long as the mixer, which lets callers use the bare pointer.
        auto [entry, isNew] = _effects.try_emplace(clip.Path());
        if (isNew && isOpen)
            entry->second = Load(clip, Mix_LoadWAV_RW);
        return entry->second.get();
    }

    void PlayMusic(const AudioClip& clip, bool loop)
    {
        if (!isOpen)
            return;
        // Replacing the old track frees it, which also stops it; if the new one does not load,
        // there is silence.
        _music = Load(clip, Mix_LoadMUS_RW);
        level.Apply();
        // -1 repeats until halted, 1 plays once.
        if (_music)
            Mix_PlayMusic(_music.get(), loop ? -1 : 1);
    }

private:
    Mixer()
    {
        SilenceAlsa();
        isOpen = OpenDevice();
        if (!isOpen) {
            // SDL's silent driver keeps time like a real one, so clips keep their lengths and fades still end.
            Warn("no audio device, running silent: {}", SDL_GetError());
            // The override priority also beats a driver chosen through the environment.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            isOpen = OpenDevice();
        }
        if (isOpen)
            Mix_SetPostMix(AfterMix, nullptr);
    }

    ~Mixer()
    {
        if (!std::exchange(isOpen, false))
            return;
        // Sounds must be freed before the mixer closes, and the members' own destructors would run
        // only after this body.
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static bool OpenDevice()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // The 0 forbids any change of format, so SDL converts for the device and `kBytesPerSecond`
        // stays true.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples, nullptr, 0) == 0)
            return true;
        // Undoes the init, because SDL picks its driver there: without this, the second attempt
        // would keep the failed driver and miss the "dummy" hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    static void AfterMix(void*, Uint8*, int bytes)
    {
        level.Advance(static_cast<float>(bytes) / kBytesPerSecond);
        level.Apply();
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::unique_ptr<Mix_Music, Free> _music;
};

} // namespace

float AudioClip::Length() const
{
    const Mix_Chunk* chunk = Mixer::Get().Effect(*this);
    // The chunk is already decoded to the output format, so 352800 bytes are 2 seconds. A clip
    // that did not load has length 0.
    return chunk ? static_cast<float>(chunk->alen) / kBytesPerSecond : 0;
}

namespace audio {

void PlayOneShot(const AudioClip& clip)
{
    Mix_Chunk* chunk = Mixer::Get().Effect(clip);
    if (!chunk)
        return;
    // Negative when all channels are busy. One more is then added, say a ninth to eight, so no
    // playing effect is cut off; the number does not shrink again.
    if (Mix_GroupAvailable(-1) < 0)
        Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1);
    Mix_PlayChannel(-1, chunk, 0);
}

void PlayMusic(const AudioClip& clip, bool loop)
{
    // Remembered even if the track cannot be loaded or no device opens.
    currentMusic = clip;
    Mixer::Get().PlayMusic(clip, loop);
}

void StopMusic()
{
    currentMusic = {};
    if (Mixer::isOpen)
        Mix_HaltMusic();
}

const AudioClip& CurrentMusic()
{
    return currentMusic;
}

void SetMusicVolume(float volume)
{
    level.volume = std::clamp(volume, 0.0f, 1.0f);
}

float MusicVolume()
{
    return level.volume;
}

void SetMusicMuted(bool muted)
{
    level.muted = muted;
}

bool IsMusicMuted()
{
    return level.muted;
}

void FadeMusic(float target, float seconds)
{
    target = std::clamp(target, 0.0f, 1.0f);
    level.fadeTarget = target;
    // The speed follows from the distance: from 1 to 0.25 in 3 seconds is 0.25 per second. Without
    // a device no buffer would advance the fade, so it jumps to the target, as it does for a time
    // of zero.
    if (seconds > 0 && Mixer::isOpen)
        level.fadePerSecond = std::abs(target - level.fade) / seconds;
    else
        level.fade = target;
}

float MusicFadeLevel()
{
    return level.fade;
}

void SetSuspended(bool suspended)
{
    // With no device open there is nothing to pause, and asking must not open one.
    if (!Mixer::isOpen)
        return;
    if (suspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace audio
} // namespace zarnok
