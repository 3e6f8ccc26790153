/*
 * Feeds arbitrary bytes to the relay's message decoders and to the reader that cuts its stream
 * into frames. Messages must survive being written and read again, and frames must not depend on
 * how the stream was divided into reads.
 */
#include "multiplayer/messages/FrameReader.h"
#include "tests/fuzz/Fuzz.h"

namespace zarnok {
namespace {

/// What was read and can be written must read back as the same.
template <class M>
void ReadAs(std::string_view body)
{
    const auto message = ProtoSerializer<M>::Deserialize(body);
    if (!message)
        return;
    const auto written = ProtoSerializer<M>::Serialize(*message);
    if (!written)
        return;
    const auto reread = ProtoSerializer<M>::Deserialize(*written);
    // The written bytes are compared, not the input, since the same message may be encoded in more
    // than one way.
    Check(reread && *ProtoSerializer<M>::Serialize(*reread) == *written);
}

void ReadAsEveryReceivedMessage(std::string_view body)
{
    ReadAs<proto::LoginResponse>(body);
    ReadAs<proto::PingResponse>(body);
    ReadAs<proto::MessageMachineStatusChanged>(body);
    ReadAs<proto::MessagePauseResponse>(body);
    ReadAs<proto::MessageResumeResponse>(body);
    ReadAs<proto::PlayerLeaveResponse>(body);
    ReadAs<proto::PlayerJoinResponse>(body);
    ReadAs<proto::MessageFrameStart>(body);
    ReadAs<proto::FrameInfo>(body);
}

using Frames = std::vector<std::tuple<int, int, std::optional<std::string>>>;

/// The frames of the stream, and whether the reader got to its end.
std::pair<Frames, bool> Split(std::string_view stream, size_t readSize)
{
    static Frames frames;
    static FrameReader reader(
        [](SocketMessage frame) { frames.emplace_back(frame.groupId, frame.command, std::move(frame.buffer)); });
    // The reader is kept between calls, so a half-read frame must be dropped before a new stream
    // begins.
    reader.Reset();
    bool readable = true;
    // An empty stream comes with a read size of 0, but then the loop doesn't run at all.
    for (size_t at = 0; readable && at < stream.size(); at += readSize)
        readable = static_cast<bool>(reader.Feed(stream.substr(at, readSize)));
    // Empties the shared list for the next call as it hands the frames over.
    return {std::exchange(frames, {}), readable};
}

} // namespace

void Fuzz(std::string_view bytes)
{
    ReadAsEveryReceivedMessage(bytes);
    // Once in a single piece, then in pieces of 1 to 7 bytes: a stream of 20 bytes is read 7 at a
    // time. The verdict on readability must match as well as the frames.
    Check(Split(bytes, bytes.size()) == Split(bytes, 1 + bytes.size() % 7));
}

} // namespace zarnok
