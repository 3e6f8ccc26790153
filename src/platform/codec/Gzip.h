#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zarnok::gzip {

std::string Compress(std::string_view bytes);

/// Fails on a damaged or cut-off stream, and on one that unpacks to more than `maxSize` bytes.
Result<std::string> Decompress(std::string_view packed, std::size_t maxSize);

} // namespace zarnok::gzip
