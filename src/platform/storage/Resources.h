#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The files shipped with the app, named by their path under assets/ with or without the extension:
/// "Configs/CREDITS". A missing one gives an error that names its path. Safe from any thread.
namespace zarnok::resources {

/// The assets folder, which lies beside the program.
const std::filesystem::path& Folder();

Result<std::filesystem::path> Find(std::string_view path);
/// The text without a byte-order mark.
Result<std::string> LoadText(std::string_view path);
Result<std::vector<std::byte>> LoadBytes(std::string_view path);

} // namespace zarnok::resources
