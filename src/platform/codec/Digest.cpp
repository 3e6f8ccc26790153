/*
 * Hashes a byte string through OpenSSL, both algorithms sharing one routine, and renders raw bytes
 * as text, so a printable checksum takes two calls: `Hex(Md5(bytes))`.
 */
#include "platform/codec/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace zarnok::digest {
namespace {

std::string Compute(const EVP_MD* algorithm, std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr);
    // The buffer fits the longest digest, so only `size` bytes count: 16 for MD5.
    return {digest.begin(), digest.begin() + size};
}

} // namespace

std::string Md5(std::string_view bytes)
{
    return Compute(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes)
{
    return Compute(EVP_sha1(), bytes);
}

std::string Hex(std::string_view bytes)
{
    std::string text;
    for (const unsigned char byte : bytes)
        fmt::format_to(std::back_inserter(text), "{:02X}", byte);
    return text;
}

} // namespace zarnok::digest
