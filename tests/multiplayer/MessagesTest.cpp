/*
 * Pins down the relay protocol byte by byte: how messages are written, how they are read back, and
 * how FrameReader cuts a stream into frames. A frame is a varint length, a header byte and an
 * optional body; the length counts the header as well. In the header the low five bits hold the
 * command, the next two the group, and the top bit marks a gzip body. The expected bytes are
 * written out in hex, so that writer and reader are not merely checked against each other.
 */
#include "multiplayer/messages/FrameReader.h"
#include "platform/codec/Gzip.h"
#include "tests/multiplayer/ScriptedRelay.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using namespace proto;
using Keys = std::vector<uint8_t>;

// Built with a count, because a literal of zero bytes would end at the first one.
const std::string kNoKeys(13, '\0');

template <class M>
Result<M> Read(std::string_view hex)
{
    return ProtoSerializer<M>::Deserialize(Hex(hex));
}

std::string Framed(uint8_t header, const std::string& body)
{
    std::string frame;
    // One more than the body, for the header byte. A body of 200 gives 201, which already takes
    // two length bytes.
    SocketMessage::writeRawVarint32(frame, body.size() + 1);
    return frame + static_cast<char>(header) + body;
}

/// The frames as "group/command:body", and "failed" where the reader gave up.
std::vector<std::string> Split(std::string_view stream, size_t readSize)
{
    std::vector<std::string> frames;
    FrameReader reader([&](const SocketMessage& frame) {
        // The colon appears only if there is a body, which keeps a frame without one apart from a
        // frame with an empty one.
        frames.push_back(fmt::format("{}/{}{}", frame.groupId, frame.command, frame.buffer ? ":" + *frame.buffer : ""));
    });
    for (size_t at = 0; at < stream.size(); at += readSize) {
        if (!reader.Feed(stream.substr(at, readSize))) {
            frames.emplace_back("failed");
            // A reader that has given up is not fed again, so a broken stream ends in exactly one
            // "failed".
            break;
        }
    }
    return frames;
}

TEST(RelayMessages, FramesHaveTheProtocolsBytes)
{
    const auto frame = [](int group, int command, const auto& body) {
        return *SocketMessage::ToArray(group, command, body);
    };
    // Required fields are written even when they are 0, as in the upload's 08 00, optional ones
    // only when set. Lengths grow past 127: 197 key bytes need C5 01, which makes the body 200
    // bytes and the frame length 201, or C9 01. A version of -1 is written as a ten-byte varint.
    const std::pair<std::string, std::string> cases[] = {
        {SocketMessage::ToArray(0, 0), Hex("00")},
        {SocketMessage::ToArray(0, 1), Hex("01 01")},
        {SocketMessage::ToArray(1, 8), Hex("01 28")},
        {frame(0, 3, MessageInput{.input = Keys(13)}), Hex("10 03 0A 0D") + kNoKeys},
        {frame(0, 3, MessageInput{.input = Keys()}), Hex("03 03 0A 00")},
        {frame(1, 3, MessagePauseRequest{.status = PauseStatusCode::STATUS_MAINMENU}), Hex("03 23 08 01")},
        {frame(1, 3, MessagePauseRequest{.status = PauseStatusCode::STATUS_INTERRUPT}), Hex("03 23 08 02")},
        {frame(1, 4, MessageResumeRequest{}), Hex("01 24")},
        {frame(1, 7, UploadGameState{}), Hex("03 27 08 00")},
        {frame(1, 7, UploadGameState{.frame = 300, .state = Keys{0xAA, 0xBB, 0xCC}}),
         Hex("09 27 08 AC 02 12 03 AA BB CC")},
        {frame(1, 1, PingRequest{.index = 63'839'664'000'000}), Hex("09 21 10 80 98 FB A3 FD C1 0E")},
        {frame(0, 0, FrameInfo{.input1 = Keys(13), .input2 = Keys(13)}),
         Hex("1F 00 12 0D") + kNoKeys + Hex("1A 0D") + kNoKeys},
        {frame(0, 3, MessageInput{.input = Keys(197)}), Hex("C9 01 03 0A C5 01") + std::string(197, '\0')},
        {frame(1, 0, LoginRequest{.accessCode = ""}), Hex("03 20 0A 00")},
        {frame(1, 0, LoginRequest{.version = -1}), Hex("0C 20 18 FF FF FF FF FF FF FF FF FF 01")},
        {frame(1, 0, LoginResponse{}), Hex("03 20 08 00")},
        {frame(1, 0, LoginResponse{.framePerUpdate = 0}), Hex("05 20 08 00 48 00")},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(RelayMessages, RepeatedFieldsReplaceJoinOrMerge)
{
    // An absent framePerUpdate reads as 1, and a repeated number or string keeps the last value.
    EXPECT_EQ(Read<LoginResponse>("")->framePerUpdate, 1);
    EXPECT_EQ(Read<LoginResponse>("48 02 48 03")->framePerUpdate, 3);
    EXPECT_EQ(Read<LoginResponse>("12 01 61 12 01 62")->cause, "b");
    // Key bytes are joined when the field repeats, unlike the string above.
    EXPECT_EQ(Read<FrameInfo>("12 01 01 12 02 02 03")->input1, (Keys{1, 2, 3}));
    // A field with length 0 is present and empty; one that does not appear at all stays unset.
    EXPECT_EQ(Read<FrameInfo>("12 00")->input1, Keys());
    EXPECT_EQ(Read<FrameInfo>("12 00")->input2, std::nullopt);
    EXPECT_EQ(Read<FrameInfo>("08 FF FF FF FF FF FF FF FF FF 01")->status, -1);

    // Two partial status messages are merged: the first brings only the status, the second only
    // the owner, and both survive.
    const auto merged = Read<MessageMachineStatusChanged>("0A 02 08 05 0A 03 12 01 61")->status;
    EXPECT_EQ(merged->status, MachineStatusCode::STATE_PAUSEED);
    EXPECT_EQ(merged->owner, "a");
}

TEST(RelayMessages, UnknownFieldsAreWrittenBackLast)
{
    // Fields 15 and 10 are unknown to this message. They come back after the known field 2, in the
    // order in which they were read.
    const auto ping = Read<PingResponse>("78 05 10 07 52 01 61");
    EXPECT_EQ(*ProtoSerializer<PingResponse>::Serialize(*ping), Hex("10 07 78 05 52 01 61"));
}

TEST(RelayMessages, BrokenMessagesAreRefused)
{
    // Among these are fields of the wrong wire type, a length that runs past the end, a tag
    // without a value, field number 0, a number of 2^32 that does not fit into 32 bits, and a
    // varint of eleven bytes.
    for (const char* hex : {"08 02", "0A 00", "10 01", "12 05 61", "08", "3A 02 08 07", "3A 02 08 00", "00 00",
                            "28 80 80 80 80 10", "30 FF FF FF FF FF FF FF FF FF FF 01", "52 05"})
        EXPECT_FALSE(Read<LoginResponse>(hex)) << hex;

    // Writing fails as well when the required status is unset, so a caller must check the result
    // before using it.
    EXPECT_FALSE(SocketMessage::ToArray(1, 3, MessagePauseRequest{}));
    EXPECT_FALSE(ProtoSerializer<SystemResultCode>::Serialize(SystemResultCode{0}));
    const auto code = ProtoSerializer<SystemResultCode>::Serialize(SystemResultCode::LOGIN_NOT_EXIST);
    EXPECT_EQ(*ProtoSerializer<SystemResultCode>::Deserialize(*code), SystemResultCode::LOGIN_NOT_EXIST);
}

TEST(FrameReader, FindsTheSameFramesHoweverReadsSplitTheStream)
{
    const std::string body(200, 'x');
    // The first three frames all read as 0/0: a length of 0, a header of 00, and a header with
    // just the gzip bit and no body. The final 05 20 promises more than it delivers; it stays
    // pending and is neither a frame nor a failure.
    const std::string stream =
        Hex("00 01 00 01 80 02 7F 61") + Framed(0x22, body) + Framed(0xA0, gzip::Compress("packed")) + Hex("05 20");
    // With reads of one byte even the two-byte length of the 200-byte body is split, so the reader
    // has to keep a partial length between calls.
    for (const size_t readSize : {1, 2, 3, 9, 1000})
        EXPECT_THAT(Split(stream, readSize),
                    testing::ElementsAre("0/0", "0/0", "0/0", "3/31:a", "1/2:" + body, "1/0:packed"));
}

TEST(FrameReader, RefusesWhatWouldExhaustMemory)
{
    // The largest frame that is accepted: header and body fill BUFFER_SIZE exactly. The printed
    // text is three longer, as "1/0:" adds four characters and the body is one short of the size.
    EXPECT_THAT(Split(Framed(0x20, std::string(FrameReader::BUFFER_SIZE - 1, 'x')), 4096),
                testing::ElementsAre(testing::SizeIs(FrameReader::BUFFER_SIZE + 3)));

    const std::string bomb = gzip::Compress(std::string(SocketMessage::kMaxUnpackedSize + 1, '\0'));
    // The first three fail on the length alone, before any body arrives: 1048577 bytes, 2^32 - 1
    // bytes, and a length that runs into a sixth byte. The fourth is small on the wire but unpacks
    // to one byte over the limit.
    for (const auto& stream : {Hex("81 80 40"), Hex("FF FF FF FF 0F"), Hex("80 80 80 80 80 00"), Framed(0xA0, bomb),
                               Framed(0xA0, "not gzip")})
        EXPECT_THAT(Split(stream, 4096), testing::ElementsAre("failed"));
}

} // namespace
} // namespace zarnok
