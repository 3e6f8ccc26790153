/*
 * Reads a whole file into memory, packs or unpacks it, and writes the result beside the source,
 * handing on the first error as a `Status`.
 */
#include "saves/legacy/Compressor.h"

#include "platform/codec/Gzip.h"

#include <array>
#include <istream>
#include <ostream>

namespace zarnok {
namespace {

/// Far above any save, yet a small download cannot unpack into all the memory there is.
constexpr std::size_t kMaxUnpackedBytes = 64 << 20;

} // namespace

Status Compressor::Compress(const files::Path& path)
{
    const Result<std::string> bytes = files::Read(path);
    return bytes ? files::Replace(PackedPath(path), gzip::Compress(*bytes)).Stands() : bytes.error();
}

Status Compressor::Decompress(const files::Path& path)
{
    // The target is the path without its last extension, so "a.sav.gz" unpacks to "a.sav". Without
    // this check "a.sav" would unpack into "a".
    if (path.extension() != ".gz")
        return Error{path.string() + " is not named like a gzip file"};
    const Result<std::string> packed = files::Read(path);
    if (!packed)
        return packed.error();
    const Result<std::string> bytes = gzip::Decompress(*packed, kMaxUnpackedBytes);
    return bytes ? files::Replace(files::Path(path).replace_extension(), *bytes).Stands() : bytes.error();
}

void Compressor::CopyTo(std::istream& input, std::ostream& output)
{
    std::array<char, 4096> chunk{};
    // The last, short read sets the stream's fail bit, so the byte count decides: 5000 bytes
    // arrive as 4096, then 904, then 0.
    while (input.read(chunk.data(), chunk.size()).gcount() > 0)
        output.write(chunk.data(), input.gcount());
}

} // namespace zarnok
