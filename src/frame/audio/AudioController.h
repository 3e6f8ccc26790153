#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "platform/audio/Audio.h"

namespace zarnok {

enum class SFX_ID { SELECT, CANCEL, OPEN, CLOSE, POP };

/// One pooled sound player. It is busy for its clip's length of frame time.
class AudioElement final : public Component {
public:
    bool IsPlaying() const { return _timeRemain > 0; }
    /// False, and nothing changes, while it is busy.
    bool Play(const AudioClip& clip);
    /// The clip played last.
    const AudioClip& Clip() const { return _clip; }

private:
    void Update() override;

    AudioClip _clip;
    float _timeRemain = 0;
};

/// The menus' music and the interface sounds. Whether sound is on at all is for the caller to check.
class AudioController final : public CorvaneMonoSingleton<AudioController> {
public:
    static constexpr std::string_view MUS_KEY = "music_on";

    /// Fades the old music out and the new one in. A change under way gives way to this one.
    void PlayMusic(const AudioClip& sound);
    void StopMusic();
    void FadeUp(float fadeTime);
    void FadeDown(float fadeTime);

    /// Sets the music's volume and stores it.
    void SetMusicValue(float value);
    // These use the stored volume only.
    static float GetValue();
    static bool IsTurnOn() { return GetValue() > 0; }
    static void TurnOn();
    static void TurnOff();

    void PlaySfx(const AudioClip& clip);
    void PlaySfx(SFX_ID id);
    /// The pool grows when every player is busy.
    AudioElement& FindFreeElement();

private:
    Routine ChangeMusic(AudioClip sound);

    RoutineHandle _transition;
    std::vector<Ref<AudioElement>> _elements;
};

} // namespace zarnok
