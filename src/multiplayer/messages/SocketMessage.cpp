/*
 * Packs a group, a command and an optional body into one length-prefixed frame, and decodes a
 * header byte and body back into a message, unpacking the body if its flag says so.
 */
#include "multiplayer/messages/SocketMessage.h"

#include "platform/codec/Gzip.h"

#include <protozero/buffer_string.hpp>
#include <protozero/varint.hpp>

namespace zarnok {

constexpr int kGroupShift = 5;

std::string SocketMessage::Frame(int groupId, int command, std::optional<std::string_view> body)
{
    const auto header = static_cast<char>((groupId << kGroupShift & GROUP_MASK_FLAG) | (command & COMMAND_MASK_FLAG));
    // With neither a body nor header bits, the frame is a bare length of zero, which FrameReader
    // reads back as header 0.
    if (!body && header == 0)
        return {'\0'};

    const auto bytes = body.value_or("");
    std::string frame;
    // The length counts the header too: a body of 132 bytes gives 133, written as 0x85 0x01.
    writeRawVarint32(frame, static_cast<uint32_t>(bytes.size() + 1));
    frame += header;
    frame += bytes;
    return frame;
}

SocketMessage SocketMessage::decode(uint8_t flag)
{
    return {.groupId = (flag & GROUP_MASK_FLAG) >> kGroupShift, .command = flag & COMMAND_MASK_FLAG};
}

Result<SocketMessage> SocketMessage::decode(uint8_t flag, std::string_view buffer)
{
    auto body = flag & COMPRESS_MASK_FLAG ? Decompress(buffer) : std::string(buffer);
    if (!body)
        return body.error();
    auto message = decode(flag);
    message.buffer = std::move(*body);
    return message;
}

void SocketMessage::writeRawVarint32(std::string& stream, uint32_t value)
{
    protozero::add_varint_to_buffer(&stream, value);
}

Result<std::string> SocketMessage::Decompress(std::string_view data)
{
    // The limit bounds how much memory a small packed body can claim.
    return gzip::Decompress(data, kMaxUnpackedSize);
}

} // namespace zarnok
