#pragma once

#include <string>
#include <string_view>

/// Checksums. They detect damage and change; neither is fit to guard a secret.
namespace zarnok::digest {

/// The raw bytes of the digest.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

/// Two upper-case digits for each byte.
std::string Hex(std::string_view bytes);

} // namespace zarnok::digest
