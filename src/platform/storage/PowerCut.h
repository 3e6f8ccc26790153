#pragma once

#include "platform/storage/CrashPoints.h"

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarnok::files {

/// Follows, from the counted operations in a folder, what a power cut would leave of it, by what POSIX promises: a
/// file keeps what its last flush covered, and a folder the entries it had at its last flush, for it is the folder's
/// flush that makes a create, a rename or an unlink last. What the folder held before the first operation all lasts,
/// and so does the folder itself.
///
/// It follows inodes, not names: a rename moves an inode to another name, a file written in place keeps its own, and
/// the number of an inode that an unlink freed may come back as another file. A flush counts only once its fsync has
/// succeeded: a Flush operation that fails, or a folder's fsync that the file system refused, leaves things as they
/// were. It writes nothing until `Leave`.
class PowerCut {
public:
    explicit PowerCut(std::filesystem::path folder);

    /// Called right before each operation, in their order: those before it are done.
    void Before(Operation operation, const std::filesystem::path& path);
    /// Called right after an fsync of `path` succeeded.
    void Flushed(const std::filesystem::path& path);

    /// Writes to `image`, a folder that need not exist, what a power cut now would leave of the folder.
    bool Leave(const std::filesystem::path& image);

private:
    using Inode = std::pair<dev_t, ino_t>;

    /// What of an inode outlasts a power cut.
    struct Node {
        bool folder = false;
        std::string bytes;
        std::map<std::string, std::size_t> entries;
        mode_t mode = 0;
        timespec modified{};
    };

    /// An operation announced and not yet seen done, with the inodes that tell what it did.
    struct Pending {
        Operation operation;
        std::filesystem::path path;
        std::vector<Inode> before;
    };

    void Start();
    void Learn();
    void Flush(const std::filesystem::path& path);
    bool IsUnder(const std::filesystem::path& path) const;
    std::size_t Add(const struct stat& found);
    std::size_t NodeOf(const struct stat& found);
    std::size_t Scan(const std::filesystem::path& path, const struct stat& found);
    std::map<std::string, std::size_t> Entries(const std::filesystem::path& folder);
    bool Write(std::size_t index, const std::filesystem::path& to, std::vector<std::size_t>& above) const;

    std::filesystem::path _folder;
    bool _started = false;
    std::vector<Node> _nodes;
    std::map<Inode, std::size_t> _live;
    std::optional<Pending> _pending;
};

} // namespace zarnok::files
