/*
 * Plays menu music with a fade between tracks, and interface sounds through a pool of players. A
 * music change is a routine held in `_transition`, which a newer change or `StopMusic` cancels.
 * Each player counts down its clip's length to tell when it is free.
 */
#include "frame/audio/AudioController.h"

#include "platform/storage/Prefs.h"

#include <array>

namespace zarnok {
namespace {

/// Each half of a music change, in seconds.
constexpr float kFadeTime = 0.3f;
/// By `SFX_ID`.
constexpr std::array kSfxClips{"Sounds/Select", "Sounds/Cancel", "Sounds/Open", "Sounds/Close", "Sounds/Pop"};

} // namespace

bool AudioElement::Play(const AudioClip& clip)
{
    if (IsPlaying())
        return false;
    _clip = clip;
    _timeRemain = clip.Length();
    audio::PlayOneShot(clip);
    return true;
}

void AudioElement::Update()
{
    // Stops at 0, which is what `IsPlaying` takes as free.
    _timeRemain = std::max(_timeRemain - Clock::DeltaTime(), 0.0f);
}

void AudioController::PlayMusic(const AudioClip& sound)
{
    _transition.Stop();
    _transition = StartRoutine(ChangeMusic(sound));
}

Routine AudioController::ChangeMusic(AudioClip sound)
{
    // The new track starts after 0.3 s and is at full level after 0.6 s.
    FadeDown(kFadeTime);
    co_await Seconds(kFadeTime);
    audio::PlayMusic(sound);
    FadeUp(kFadeTime);
}

void AudioController::StopMusic()
{
    // A change under way would start its music after this call, over the game's own sound.
    _transition.Stop();
    audio::StopMusic();
}

void AudioController::FadeUp(float fadeTime)
{
    audio::FadeMusic(1, fadeTime);
}

void AudioController::FadeDown(float fadeTime)
{
    audio::FadeMusic(0, fadeTime);
}

void AudioController::SetMusicValue(float value)
{
    prefs::SetFloat(MUS_KEY, value);
    audio::SetMusicVolume(value);
}

float AudioController::GetValue()
{
    return prefs::GetFloat(MUS_KEY, 1);
}

void AudioController::TurnOn()
{
    prefs::SetFloat(MUS_KEY, 1);
}

void AudioController::TurnOff()
{
    prefs::SetFloat(MUS_KEY, 0);
}

void AudioController::PlaySfx(const AudioClip& clip)
{
    FindFreeElement().Play(clip);
}

void AudioController::PlaySfx(SFX_ID id)
{
    // The cast turns a negative id into a huge index, so this one check rejects both ends.
    if (const auto index = static_cast<std::size_t>(id); index < kSfxClips.size())
        PlaySfx(AudioClip(kSfxClips[index]));
}

AudioElement& AudioController::FindFreeElement()
{
    const auto free =
        std::find_if(_elements.rbegin(), _elements.rend(), [](auto& element) { return !element->IsPlaying(); });
    if (free != _elements.rend())
        return **free;
    // Added as a child of the controller's object, so the pool lives as long as the controller.
    return *_elements.emplace_back(&object().AddChild("AudioElement").Add<AudioElement>());
}

} // namespace zarnok
