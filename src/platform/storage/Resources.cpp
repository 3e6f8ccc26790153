/*
 * Finds shipped files by a path that may lack its extension and reads them as text or bytes. Both
 * loaders go through `Read`, which asks `Find` for the real file, and an error from either step is
 * passed on to the caller.
 */
#include "platform/storage/Resources.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <array>
#include <span>

namespace zarnok::resources {
namespace {

// In order of preference. A generating script may lie beside its product under the same name, and is never found.
constexpr std::array kExtensions{"",      ".png", ".svg",   ".jpg", ".ogg", ".wav",  ".mp4", ".csv",
                                 ".json", ".txt", ".bytes", ".bin", ".rom", ".html", ".ttf", ".pem"};

Result<std::string> Read(std::string_view path)
{
    const Result<files::Path> file = Find(path);
    return file ? files::Read(*file) : file.error();
}

} // namespace

const std::filesystem::path& Folder()
{
    static const files::Path folder = [] {
        std::error_code ignored;
        // On Linux this link names the running program, so the result does not depend on the
        // working directory.
        return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
    }();
    return folder;
}

Result<std::filesystem::path> Find(std::string_view path)
{
    if (const std::optional<files::Path> stem = files::Inside(Folder(), path)) {
        for (const char* extension : kExtensions) {
            // The extension is added, not replaced: "icon.small" is tried as it stands and then as
            // "icon.small.png". The first file found wins, so the order of `kExtensions` decides
            // between files that share a stem.
            files::Path file = stem->string() + extension;
            if (files::IsFile(file))
                return file;
        }
    }
    return Error{fmt::format("missing resource \"{}\"", path)};
}

Result<std::string> LoadText(std::string_view path)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    Result<std::string> text = Read(path);
    if (text && text->starts_with(kByteOrderMark))
        text->erase(0, kByteOrderMark.size());
    return text;
}

Result<std::vector<std::byte>> LoadBytes(std::string_view path)
{
    const Result<std::string> content = Read(path);
    if (!content)
        return content.error();
    const auto bytes = std::as_bytes(std::span(*content));
    return std::vector(bytes.begin(), bytes.end());
}

} // namespace zarnok::resources
