/*
 * Works in two phases, the length prefix and then the frame. A frame that lies whole in one read
 * is decoded straight from it, and one that is split is gathered in the buffer first.
 */
#include "multiplayer/messages/FrameReader.h"

namespace zarnok {

constexpr int kMaxPrefixBytes = 5;

FrameReader::FrameReader(std::function<void(SocketMessage)> onFrame) : _onFrame(std::move(onFrame))
{
    _buffer.reserve(BUFFER_SIZE);
}

Status FrameReader::Feed(std::string_view bytes)
{
    while (!bytes.empty()) {
        // Takes no more than the current frame lacks: with 10 bytes due and 4 buffered, at most 6.
        const auto piece = bytes.substr(0, _prefixDone ? _msgLen - _buffer.size() : 1);
        bytes.remove_prefix(piece.size());

        Status status = Ok;
        if (!_prefixDone)
            status = TakePrefixByte(piece.front());
        else if (piece.size() == _msgLen)
            status = Finish(piece);
        else if (_buffer.append(piece).size() == _msgLen)
            status = Finish(_buffer);
        if (!status)
            return status;
    }
    return Ok;
}

void FrameReader::Reset()
{
    _buffer.clear();
    _msgLen = 0;
    _prefixBytes = 0;
    _prefixDone = false;
}

Status FrameReader::TakePrefixByte(uint8_t byte)
{
    // The low seven bits come first: 0x85 0x01 gives 5 | 1 << 7 = 133. Five bytes shift by 28 at
    // most, so 64 bits hold the value.
    _msgLen |= uint64_t{byte & 0x7Fu} << 7 * _prefixBytes++;
    _prefixDone = byte < 0x80;
    if (_msgLen > BUFFER_SIZE || (!_prefixDone && _prefixBytes == kMaxPrefixBytes))
        return Error{"frame length out of range"};
    // A frame of length zero has no bytes to wait for, so it ends here and counts as header 0.
    if (_prefixDone && _msgLen == 0)
        return Finish({});
    return Ok;
}

Status FrameReader::Finish(std::string_view frame)
{
    const uint8_t header = frame.empty() ? 0 : frame.front();
    auto message = frame.size() > 1 ? SocketMessage::decode(header, frame.substr(1)) : SocketMessage::decode(header);
    // The frame may be a view of the buffer, so it is decoded before this clears it. The callback
    // comes after, when the reader is ready for the next frame.
    Reset();
    if (!message)
        return message.error();
    _onFrame(std::move(*message));
    return Ok;
}

} // namespace zarnok
