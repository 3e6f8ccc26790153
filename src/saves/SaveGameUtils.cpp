/*
 * Answers questions about single files and lists the files of a folder. Size and dates all come
 * from one helper, which asks the system afresh on each call and gives nothing for a path that is
 * not a regular file, so the callers only pick a field and convert it. Nothing is kept between
 * calls.
 */
#include "saves/SaveGameUtils.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>

namespace zarnok::SaveGameUtils {
namespace {

std::optional<struct statx> Describe(const files::Path& path)
{
    // A link is no save, nor a file reached through one. The data folder is the one that the app locked.
    struct statx file{};
    if (!files::IsFile(path) ||
        statx(AT_FDCWD, files::ThroughLockedFolder(path).c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME,
              &file) != 0 ||
        !S_ISREG(file.stx_mode))
        return std::nullopt;
    return file;
}

std::int64_t ToMilliseconds(statx_timestamp time)
{
    // Whole milliseconds, with the rest cut off: 5 s and 1,999,999 ns give 5001.
    return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
}

} // namespace

std::optional<std::int64_t> GetFileSize(const files::Path& path)
{
    const auto file = Describe(path);
    return file ? std::optional<std::int64_t>(file->stx_size) : std::nullopt;
}

std::optional<std::int64_t> GetFileModifyDate(const files::Path& path)
{
    const auto file = Describe(path);
    return file ? std::optional(ToMilliseconds(file->stx_mtime)) : std::nullopt;
}

std::optional<std::int64_t> GetFileCreateDate(const files::Path& path)
{
    const auto file = Describe(path);
    if (!file)
        return std::nullopt;
    // The mask tells which fields the file system really filled in; without its bit the creation
    // time means nothing.
    return ToMilliseconds(file->stx_mask & STATX_BTIME ? file->stx_btime : file->stx_mtime);
}

bool IsFileExist(const files::Path& path)
{
    return files::IsFile(path);
}

bool DeleteFile(const files::Path& path)
{
    // The check comes first so that a missing file gives false, whatever the deletion would say of
    // it.
    return IsFileExist(path) && files::Delete(path);
}

Result<std::vector<files::Path>> ListFiles(const files::Path& folder)
{
    if (!files::IsFolder(folder))
        return Error{fmt::format("cannot list {}: not a folder", folder.string())};
    const auto names = files::List(folder);
    if (!names)
        return names.error();
    std::vector<files::Path> paths;
    // Subfolders and links are left out, and the order of the names is kept.
    for (const std::string& name : *names)
        if (IsFileExist(folder / name))
            paths.push_back(folder / name);
    return paths;
}

} // namespace zarnok::SaveGameUtils
