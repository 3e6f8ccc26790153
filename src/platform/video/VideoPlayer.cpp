/*
 * Plays a video into a texture, with its soundtrack as the music. A VideoStream decodes in the
 * background; Update moves the clock on, takes the picture that is due and stops at the end. Play
 * waits in Starting until the first picture has arrived, and Stop drops the stream, so the next
 * Play starts from the beginning.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/video/VideoStream.h"

namespace zarnok {
namespace {

/// A loop that falls further behind than this slows down, where it would otherwise race to catch up.
constexpr double kMaxLoopLag = 0.25;

} // namespace

VideoPlayer::VideoPlayer()
{
    aspect = ui::Image::Aspect::Cover;
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare()
{
    if (_stream)
        return;
    _stream = std::make_unique<VideoStream>(source, isLooping);
    _preparing.emplace();
    _time = _shownTime = 0;
    texture.reset();
}

void VideoPlayer::Play()
{
    Prepare();
    if (_state == State::Idle)
        _state = State::Starting;
}

void VideoPlayer::Stop()
{
    if (IsPlaying() && soundtrack) {
        // Other music may have taken over since and must play on. The mute is lifted either way,
        // or that music would stay silent.
        if (audio::CurrentMusic() == soundtrack)
            audio::StopMusic();
        audio::SetMusicMuted(false);
    }
    _state = State::Idle;
    _stream.reset();
    _preparing.reset();
}

void VideoPlayer::SetMuted(bool muted)
{
    _muted = muted;
    if (IsPlaying() && soundtrack)
        audio::SetMusicMuted(muted);
}

void VideoPlayer::Update()
{
    RawImage::Update();
    if (!_stream)
        return;

    if (IsPlaying())
        _time += Clock::DeltaTime();
    else if (_state == State::Starting && IsPrepared())
        Begin();
    // With the last picture at 10 and the clock at 12, the clock goes back to 10.25.
    if (isLooping)
        _time = std::min(_time, _shownTime + kMaxLoopLag);
    // A picture at time 0 is due before playing begins, and showing it makes the player prepared.
    if (const VideoFrame* frame = _stream->Take(_time))
        Show(*frame);
    if (IsPrepared() || _stream->HasFailed())
        _preparing.reset();

    // Stopping first lets a handler call Play again.
    if (HasEnded()) {
        Stop();
        endReached();
    }
}

void VideoPlayer::Begin()
{
    _state = State::Playing;
    if (!soundtrack)
        return;
    audio::SetMusicMuted(_muted);
    audio::SetMusicVolume(1);
    audio::PlayMusic(soundtrack, isLooping);
}

void VideoPlayer::Show(const VideoFrame& frame)
{
    if (!texture || texture->Width() != frame.width || texture->Height() != frame.height)
        texture = std::make_shared<Texture>(frame.width, frame.height, Texture::Format::Rgb);
    texture->Upload(frame.Picture());
    _shownTime = frame.time;
}

bool VideoPlayer::HasEnded() const
{
    if (_state != State::Idle && _stream->HasFailed())
        return true;
    return IsPlaying() && !isLooping && _time >= _stream->Duration();
}

} // namespace zarnok
