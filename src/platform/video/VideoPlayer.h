#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/MainThread.h"
#include "platform/ui/Image.h"

namespace zarnok {

class VideoStream;
struct VideoFrame;

/// Shows a video over its object's rectangle, and nothing until the first picture is decoded.
class VideoPlayer final : public ui::RawImage {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// A resource path.
    std::string source;
    /// Played as the music while the video plays, so it fades with the scene.
    AudioClip soundtrack;
    bool isLooping = false;
    /// Also raised for a video that cannot be played, so that nobody waits for it in vain.
    Event<> endReached;

    /// Starts decoding in the background.
    void Prepare();
    bool IsPrepared() const { return texture != nullptr; }
    /// Starts as soon as the video is prepared.
    void Play();
    bool IsPlaying() const { return _state == State::Playing; }
    /// The last picture stays.
    void Stop();

    void SetMuted(bool muted);

private:
    enum class State { Idle, Starting, Playing };

    void Update() override;
    void OnDisable() override { Stop(); }
    void Begin();
    void Show(const VideoFrame& frame);
    bool HasEnded() const;

    std::unique_ptr<VideoStream> _stream;
    std::optional<mainthread::WorkInFlight> _preparing;
    State _state = State::Idle;
    double _time = 0;
    double _shownTime = 0;
    bool _muted = false;
};

} // namespace zarnok
