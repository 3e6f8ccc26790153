#pragma once

#include <string>
#include <string_view>

namespace zarnok {

/// A sound named by its resource path, such as "Sounds/Select". It is read when first needed, then kept.
class AudioClip {
public:
    /// No clip: playing it is silent.
    AudioClip() = default;
    explicit AudioClip(std::string_view path) : _path(path) {}

    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Path() const { return _path; }

    /// In seconds; 0 when the resource cannot be read.
    float Length() const;

private:
    std::string _path;
};

/// Sound output, for the main thread. The device opens when a clip is first needed; without one
/// there is a single warning and everything runs on in silence.
namespace audio {

/// Plays the clip once, over whatever else is sounding.
void PlayOneShot(const AudioClip& clip);

/// Starts the one music stream anew with this clip.
void PlayMusic(const AudioClip& clip, bool loop = true);
void StopMusic();
/// The clip last started, or no clip after `StopMusic`.
const AudioClip& CurrentMusic();

/// The music is heard at its volume times its fade level, both from 0 to 1, unless it is muted.
void SetMusicVolume(float volume);
float MusicVolume();
void SetMusicMuted(bool muted);
bool IsMusicMuted();
/// Moves the fade level to `level` over real time, replacing a fade under way.
void FadeMusic(float level, float seconds);
float MusicFadeLevel();

/// Holds all sound where it is while the app is in the background.
void SetSuspended(bool suspended);

} // namespace audio
} // namespace zarnok
