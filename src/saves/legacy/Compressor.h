#pragma once

#include "platform/storage/Files.h"

#include <iosfwd>

namespace zarnok {

/// Packs a file into a gzip copy beside it, and back. The source stays, and a failure leaves the target as it was.
struct Compressor {
    files::Path filePathToWork;

    Status DoCompress() const { return Compress(filePathToWork); }
    Status DoDecompress() const { return Decompress(filePathToWork); }

    static files::Path PackedPath(const files::Path& path) { return path.string() + ".gz"; }
    static Status Compress(const files::Path& path);
    /// `path` must end in ".gz".
    static Status Decompress(const files::Path& path);
    static void CopyTo(std::istream& input, std::ostream& output);
};

} // namespace zarnok
