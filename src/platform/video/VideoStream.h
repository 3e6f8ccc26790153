#pragma once

#include "platform/video/VideoDecoder.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zarnok {

/// Opens and decodes a video on a thread of its own, always one picture ahead of its reader.
class VideoStream {
public:
    /// With `loop` the pictures never end, and their times go on growing.
    VideoStream(std::string resourcePath, bool loop);

    /// The next picture, if it is decoded and due at `time`. It stays valid until the next call.
    const VideoFrame* Take(double time);
    /// The length of one pass in seconds, known once the first picture is ready.
    double Duration() const;
    /// The file could not be opened or holds no picture.
    bool HasFailed() const;

private:
    void Run(const std::stop_token& stop, const std::string& resourcePath, bool loop);
    Status Decode(const std::stop_token& stop, const std::string& resourcePath, bool loop);

    mutable std::mutex _mutex;
    std::condition_variable_any _taken;
    /// The decoding thread's while `_nextIsReady` is false, the reader's otherwise.
    VideoFrame _next;
    bool _nextIsReady = false;
    VideoFrame _current;
    double _duration = 0;
    bool _failed = false;
    std::jthread _thread;
};

} // namespace zarnok
