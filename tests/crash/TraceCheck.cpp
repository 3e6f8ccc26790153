#include "tests/crash/TraceCheck.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace zarnok::crash {
namespace {

/// One spelling for each path, as "Save/" and "Save" name one folder.
std::string Normal(const std::string& path)
{
    std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal.string();
}

} // namespace

std::vector<std::string> UnflushedConfirmations(std::string_view trace)
{
    // The number of the last change and of the last flush of each path; a kill's own operation was never done, and a
    // flush counts only where its success is noted after it.
    std::map<std::string, long> changed, flushed;
    long last = 0;
    std::vector<std::string> findings;
    std::istringstream lines{std::string(trace)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first, operation, path;
        words >> first;
        if (first == "confirmed") {
            std::getline(words >> std::ws, path);
            path = Normal(path);
            const long change = changed.contains(path) ? changed[path] : 0;
            const std::string folder = std::filesystem::path(path).parent_path().string();
            const auto after = [&](const std::string& what) {
                return flushed.contains(what) && flushed[what] > change;
            };
            if (!after(path))
                findings.push_back(fmt::format("{} was confirmed before it was flushed", path));
            if (!after(folder))
                findings.push_back(fmt::format("{} was confirmed before its folder was flushed", path));
            continue;
        }
        if (first == "flushed") {
            std::getline(words >> std::ws, path);
            flushed[Normal(path)] = last;
            continue;
        }
        // A failed write may still have changed some of the file.
        const bool failed = first == "failed";
        if (failed)
            words >> first;
        long number = 0;
        if (first == "killed" || !(std::istringstream(first) >> number))
            continue;
        last = number;
        words >> operation >> std::ws;
        std::getline(words, path);
        path = Normal(path);
        if (operation == "write" || operation == "create" || operation == "rename")
            changed[path] = number;
    }
    return findings;
}

} // namespace zarnok::crash
