#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarnok::server {

/// Unguessable lower-case hexadecimal digits, for ids and tokens.
std::string RandomHex(std::size_t digits);

/// In lower-case hexadecimal. Tokens are stored under their digest, so a copy of the database signs nobody in.
std::string Sha256(std::string_view bytes);

/// The checksum of a save, in the form in which the app states it.
std::string UpperCaseMd5(std::string_view bytes);

/// Makes a key and a self-signed certificate for the loopback names, unless both files exist. Throws on failure.
void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

} // namespace zarnok::server
