/*
 * Packs and unpacks gzip data with zlib, in one call when compressing and block by block when
 * decompressing, where the final size is not known beforehand.
 */
#include "platform/codec/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace zarnok::gzip {
namespace {

// Adding 16 to the window size is how zlib is asked for the gzip wrapper.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

z_stream StreamOver(std::string_view input)
{
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

} // namespace

std::string Compress(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    // `deflateBound` gives the worst case for the settings just made, so it must follow
    // `deflateInit2`. With that much room a single `deflate` can finish the stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

Result<std::string> Decompress(std::string_view packed, std::size_t maxSize)
{
    z_stream stream = StreamOver(packed);
    int state = inflateInit2(&stream, kGzipWindow);
    // Frees zlib's state on each way out, including the early error return.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&stream, inflateEnd);

    std::string bytes;
    std::array<char, 16 * 1024> block;
    while (state == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        state = inflate(&stream, Z_NO_FLUSH);
        // Checked after each block and before it is appended, so `bytes` never grows beyond
        // `maxSize`.
        if (stream.total_out > maxSize)
            return Error{"the gzip stream unpacks to too many bytes"};
        bytes.append(block.data(), block.size() - stream.avail_out);
    }
    // On input that is cut off, `inflate` can make no more progress and returns `Z_BUF_ERROR`,
    // which ends the loop and lands here.
    if (state != Z_STREAM_END)
        return Error{"the gzip stream is damaged"};
    return bytes;
}

} // namespace zarnok::gzip
