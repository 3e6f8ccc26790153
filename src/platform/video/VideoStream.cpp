/*
 * Decodes on its own thread and passes pictures to the reader through a buffer of one. Decode
 * fills `_next` and waits until Take has swapped it into `_current`; Take returns null when
 * nothing is due. An error from Decode is logged and then shows in HasFailed.
 */
#include "platform/video/VideoStream.h"

#include "platform/Log.h"
#include "platform/storage/Resources.h"

#include <functional>

namespace zarnok {

// The thread starts here, so `_thread` must stay the last member: the others are ready before it
// runs, and it is stopped and joined before they go.
VideoStream::VideoStream(std::string resourcePath, bool loop)
    : _thread(std::bind_front(&VideoStream::Run, this), std::move(resourcePath), loop)
{
}

const VideoFrame* VideoStream::Take(double time)
{
    const std::lock_guard lock(_mutex);
    if (!_nextIsReady || _next.time > time)
        return nullptr;
    std::swap(_current, _next);
    _nextIsReady = false;
    _taken.notify_one();
    return &_current;
}

double VideoStream::Duration() const
{
    const std::lock_guard lock(_mutex);
    return _duration;
}

bool VideoStream::HasFailed() const
{
    const std::lock_guard lock(_mutex);
    return _failed;
}

void VideoStream::Run(const std::stop_token& stop, const std::string& resourcePath, bool loop)
{
    if (const Status status = Decode(stop, resourcePath, loop); !status) {
        Warn("{}", status.error().message);
        const std::lock_guard lock(_mutex);
        _failed = true;
    }
}

Status VideoStream::Decode(const std::stop_token& stop, const std::string& resourcePath, bool loop)
{
    const auto file = resources::Find(resourcePath);
    if (!file)
        return file.error();
    auto decoder = VideoDecoder::Open(*file);
    if (!decoder)
        return decoder.error();

    double passStart = 0;
    do {
        if (!decoder->Read(_next))
            return Error{"no picture in " + resourcePath};
        do {
            // With passes of 10 seconds, the second one's times start at 10.
            _next.time += passStart;
            std::unique_lock lock(_mutex);
            _duration = decoder->Duration();
            _nextIsReady = true;
            // A stop request also ends the wait, so destruction does not hang on a picture that
            // nobody takes.
            _taken.wait(lock, stop, [this] { return !_nextIsReady; });
            if (stop.stop_requested())
                return Ok;
        } while (decoder->Read(_next));
        passStart += decoder->Duration();
    } while (loop && decoder->Rewind());
    return Ok;
}

} // namespace zarnok
