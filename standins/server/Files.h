#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zarnok::server {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Reads a file of this repository, for documents that the server serves as they are. Never pass it outside input.
std::optional<std::string> ReadSourceFile(const std::filesystem::path& relativePath);

/// A reader sees the old content or the new, never a part. Throws on failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

} // namespace zarnok::server
