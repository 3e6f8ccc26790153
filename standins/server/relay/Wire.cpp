/*
 * Turns relay messages into bytes and back. A frame travels as a varint length, a header byte and
 * a protobuf body, and the length counts the header byte too. On the way out Frame::Encode
 * serializes the body and packs a long one; on the way in TakeFrame cuts one frame off the stream
 * and Body::Parse sorts its fields into numbers and byte strings.
 */
#include "standins/server/relay/Wire.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>
#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace zarnok::server::wire {
namespace {

constexpr std::size_t kCompressFrom = 6144;
// The highest header value is 0x28, so the top bit is free for this mark: a packed PlayerJoin,
// 0x26, goes out as 0xA6.
constexpr std::uint8_t kCompressed = 0x80;

std::string Gzip(std::string_view bytes)
{
    constexpr int kGzipWindow = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Room for the worst case, so that the single Z_FINISH call below can complete the stream. The
    // bound depends on the settings, so it is taken after deflateInit2.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

} // namespace

std::optional<Body> Body::Parse(std::string_view bytes)
{
    try {
        Body body;
        for (protozero::pbf_reader reader(bytes.data(), bytes.size()); reader.next();) {
            const auto field = static_cast<int>(reader.tag());
            // Strings and nested messages both arrive as length-delimited bytes. When a field
            // repeats, the last value wins.
            if (reader.wire_type() == protozero::pbf_wire_type::varint)
                body.Set(field, reader.get_int64());
            else if (reader.wire_type() == protozero::pbf_wire_type::length_delimited)
                body.Set(field, reader.get_string());
            else
                reader.skip();
        }
        return body;
    } catch (const protozero::exception&) {
        return std::nullopt;
    }
}

Body& Body::Set(int field, std::int64_t number)
{
    _numbers[field] = number;
    return *this;
}

Body& Body::Set(int field, std::string bytes)
{
    _bytes[field] = std::move(bytes);
    return *this;
}

std::int64_t Body::Number(int field) const
{
    return _numbers.contains(field) ? _numbers.at(field) : 0;
}

std::string Body::Bytes(int field) const
{
    return _bytes.contains(field) ? _bytes.at(field) : std::string();
}

std::string Body::Encode() const
{
    std::string encoded;
    protozero::pbf_writer writer(encoded);
    for (const auto& [field, number] : _numbers)
        writer.add_int64(field, number);
    for (const auto& [field, bytes] : _bytes)
        writer.add_bytes(field, bytes);
    return encoded;
}

std::string Frame::Encode() const
{
    std::string bytes = body.Encode();
    // An update without fields shrinks to a lone length of 0, with no header byte.
    if (header == Header::FrameUpdate && bytes.empty())
        return {'\0'};

    auto flag = static_cast<std::uint8_t>(header);
    // Packed, a body that does not shrink could outgrow a frame that fits as it is.
    if (bytes.size() >= kCompressFrom)
        if (std::string packed = Gzip(bytes); packed.size() < bytes.size()) {
            bytes = std::move(packed);
            flag |= kCompressed;
        }
    std::string frame;
    // The 1 is the header byte: a body of 300 bytes gets the length 301, written as AD 02.
    protozero::add_varint_to_buffer(&frame, bytes.size() + 1);
    return frame + static_cast<char>(flag) + bytes;
}

bool Frame::Fits() const
{
    const std::string encoded = Encode();
    const char* position = encoded.data();
    return protozero::decode_varint(&position, encoded.data() + encoded.size()) <= kMaxFrame;
}

std::optional<Frame> TakeFrame(std::string_view& stream)
{
    const char* position = stream.data();
    const char* end = position + stream.size();
    std::uint64_t length = 0;
    try {
        length = protozero::decode_varint(&position, end);
    } catch (const protozero::end_of_buffer_exception&) {
        // The stream is untouched until a whole frame is there, so the caller can append bytes and
        // try again.
        return std::nullopt;
    }
    // Checked before waiting for the rest, so an oversized claim fails at once. Ruling out 0 also
    // keeps `length - 1` from wrapping.
    if (length == 0 || length > kMaxFrame)
        throw std::runtime_error("frame length out of range");

    const std::string_view rest(position, end);
    if (rest.size() < length)
        return std::nullopt;
    auto body = Body::Parse(rest.substr(1, length - 1));
    if (!body)
        throw std::runtime_error("unreadable body");
    stream = rest.substr(length);
    return Frame{static_cast<Header>(rest.front()), std::move(*body)};
}

} // namespace zarnok::server::wire
