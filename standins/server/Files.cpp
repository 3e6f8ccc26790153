#include "standins/server/Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zarnok::server {

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::optional<std::string> ReadSourceFile(const std::filesystem::path& relativePath)
{
    return ReadFile(ZARNOK_SOURCE_DIR / relativePath);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content)
{
    const std::string beside = path.string() + ".new";
    std::ofstream file(beside, std::ios::binary);
    file << content;
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + beside);
    std::filesystem::rename(beside, path);
}

} // namespace zarnok::server
