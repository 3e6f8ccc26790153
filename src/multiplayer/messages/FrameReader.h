#pragma once

#include "multiplayer/messages/SocketMessage.h"

#include <functional>

namespace zarnok {

/// Cuts the relay's byte stream into frames. It looks at each byte once, however the reads split the stream.
class FrameReader {
public:
    /// The largest frame, header and body together.
    static constexpr size_t BUFFER_SIZE = 1 << 20;

    explicit FrameReader(std::function<void(SocketMessage)> onFrame);

    /// Reports each frame that `bytes` completes. After a failure the stream is out of step until `Reset`.
    Status Feed(std::string_view bytes);
    void Reset();

private:
    Status TakePrefixByte(uint8_t byte);
    Status Finish(std::string_view frame);

    std::function<void(SocketMessage)> _onFrame;
    std::string _buffer; // the start of a frame that spans reads
    uint64_t _msgLen = 0;
    int _prefixBytes = 0;
    bool _prefixDone = false;
};

} // namespace zarnok
