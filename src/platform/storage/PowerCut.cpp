/*
 * Models what is durable beside what is live: `_nodes` holds the flushed content, and `_live` maps
 * each inode now on disk to its node. The first call scans the whole folder. After that `Before`
 * notes the inodes that an operation may touch, and the next call, whichever it is, compares them
 * with the disk to learn what happened. `Flushed` copies live content into a node, and `Leave`
 * writes the tree out from the root's node. Nodes are never removed, since the flushed entries of
 * a folder may still point to a file that has been unlinked.
 */
#include "platform/storage/PowerCut.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

// Only system calls here: the storage routines would count their operations, and this runs inside the counter.
namespace zarnok::files {
namespace {

namespace fs = std::filesystem;

// Uses lstat, so a symbolic link is seen as itself and gives nothing, as a FIFO, a socket or a
// missing path does.
std::optional<struct stat> Stat(const fs::path& path)
{
    struct stat found{};
    if (lstat(path.c_str(), &found) != 0 || (!S_ISREG(found.st_mode) && !S_ISDIR(found.st_mode)))
        return std::nullopt;
    return found;
}

std::string ReadAll(const fs::path& path)
{
    std::string bytes;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0)
        return bytes;
    std::array<char, 64 * 1024> block;
    for (ssize_t count; (count = read(file, block.data(), block.size())) != 0;)
        if (count > 0)
            bytes.append(block.data(), count);
        else if (errno != EINTR)
            break;
    close(file);
    return bytes;
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing.get()))
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            names.emplace_back(name);
    return names;
}

// A write may take only a part: of 10 bytes with 4 taken, the next round offers the last 6.
bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

PowerCut::PowerCut(fs::path folder) : _folder(std::move(folder).lexically_normal())
{
    // "/data/saves/" keeps its last slash when normalised and so has no filename; its parent is
    // "/data/saves", the form that the upward walks compare with.
    if (!_folder.has_filename() && _folder.has_parent_path())
        _folder = _folder.parent_path();
}

void PowerCut::Before(Operation operation, const fs::path& path)
{
    Start();
    // Settles the operation announced before this one, while the disk still shows its result
    // alone.
    Learn();
    // A flush covers what it covers only once its fsync has succeeded, which Flushed tells.
    if (!IsUnder(path) || operation == Operation::Flush)
        return;

    Pending pending{operation, path, {}};
    const auto note = [&](const struct stat& found) { pending.before.emplace_back(found.st_dev, found.st_ino); };
    // Creating "a/b.txt" in an empty folder notes only the inode of the folder itself, so `Learn`
    // takes both "a" and "b.txt" for new.
    if (operation == Operation::Create) {
        // The path and each folder above it that is there now, so that any other that appears is new.
        for (fs::path at = path;; at = at.parent_path()) {
            if (const auto found = Stat(at))
                note(*found);
            // The second test ends the walk at a root or an empty path, whose parent is itself, if
            // the path is spelled so that it never equals `_folder`.
            if (at == _folder || !at.has_relative_path())
                break;
        }
    } else if (operation == Operation::Rename || operation == Operation::Unlink) {
        // What the operation may free, whose number another file may then get. A link elsewhere keeps an inode.
        std::vector<fs::path> paths{path};
        while (!paths.empty()) {
            const fs::path at = std::move(paths.back());
            paths.pop_back();
            const auto found = Stat(at);
            if (!found)
                continue;
            // On many file systems the link count of a folder also counts its "." and its
            // subfolders, so a folder is noted whatever its count.
            if (S_ISDIR(found->st_mode)) {
                if (operation == Operation::Unlink)
                    for (const std::string& name : Names(at))
                        paths.push_back(at / name);
                note(*found);
            } else if (found->st_nlink == 1) {
                note(*found);
            }
        }
    }
    _pending = std::move(pending);
}

void PowerCut::Flushed(const fs::path& path)
{
    Start();
    Learn();
    if (IsUnder(path))
        Flush(path);
}

bool PowerCut::Leave(const fs::path& image)
{
    Start();
    Learn();
    std::error_code code;
    fs::create_directories(image, code);
    if (code)
        return false;
    const auto root = Stat(_folder);
    if (!root || !S_ISDIR(root->st_mode))
        return true;
    std::vector<std::size_t> above;
    return Write(NodeOf(*root), image, above);
}

// The flag is set before the attempt, so a folder that is not there at the first call is not
// scanned later, and what then appears in it counts as not yet flushed.
void PowerCut::Start()
{
    if (std::exchange(_started, true))
        return;
    if (const auto root = Stat(_folder))
        Scan(_folder, *root);
}

// Needs no word on whether the operation succeeded: one that failed and changed nothing shows the
// same inodes as before, and `_live` stays as it was.
void PowerCut::Learn()
{
    if (!_pending)
        return;
    const Pending done = std::move(*_pending);
    _pending.reset();
    const auto was = [&](const struct stat& found) {
        return std::ranges::find(done.before, Inode(found.st_dev, found.st_ino)) != done.before.end();
    };
    if (done.operation == Operation::Create) {
        // A new inode starts with nothing that lasts, also when it has the number of one that has gone.
        for (fs::path at = done.path;; at = at.parent_path()) {
            if (const auto found = Stat(at); found && !was(*found))
                _live[{found->st_dev, found->st_ino}] = Add(*found);
            if (at == _folder || !at.has_relative_path())
                break;
        }
    } else if (done.operation == Operation::Rename || done.operation == Operation::Unlink) {
        const auto now = Stat(done.path);
        // When a rename puts inode 9 where inode 7 stood, 7 is dropped and 9 keeps its node under
        // the new name.
        for (const Inode& inode : done.before)
            if (!now || (done.operation == Operation::Rename && Inode(now->st_dev, now->st_ino) != inode))
                _live.erase(inode);
    }
}

// Records this one inode and nothing around it. A new file that was flushed while its folder was
// not has its bytes in a node, yet no entry leads there, so the image lacks it.
void PowerCut::Flush(const fs::path& path)
{
    const auto found = Stat(path);
    if (!found)
        return;
    const std::size_t index = NodeOf(*found);
    // `Entries` may add nodes and so move the vector. The right side of an assignment is evaluated
    // first, so `_nodes[index]` is looked up after that.
    if (S_ISDIR(found->st_mode))
        _nodes[index].entries = Entries(path);
    else
        _nodes[index].bytes = ReadAll(path);
    _nodes[index].mode = found->st_mode;
    _nodes[index].modified = found->st_mtim;
}

// Goes by spelling alone. Under "/d", the path "/d/x/../y" becomes "y" and counts, "/e" becomes
// "../e" and does not, and "/d" itself becomes "." and counts.
bool PowerCut::IsUnder(const fs::path& path) const
{
    const auto relative = path.lexically_normal().lexically_relative(_folder);
    return !relative.empty() && *relative.begin() != "..";
}

// The node starts without bytes or entries, so a file whose name was flushed but whose content was
// not comes out empty in the image.
std::size_t PowerCut::Add(const struct stat& found)
{
    _nodes.push_back({.folder = S_ISDIR(found.st_mode), .mode = found.st_mode, .modified = found.st_mtim});
    return _nodes.size() - 1;
}

std::size_t PowerCut::NodeOf(const struct stat& found)
{
    // One that no operation announced is new, such as a folder made on the way to another.
    const auto [live, added] = _live.try_emplace({found.st_dev, found.st_ino}, 0);
    if (added)
        live->second = Add(found);
    return live->second;
}

std::size_t PowerCut::Scan(const fs::path& path, const struct stat& found)
{
    const std::size_t index = Add(found);
    _live[{found.st_dev, found.st_ino}] = index;
    if (!S_ISDIR(found.st_mode)) {
        _nodes[index].bytes = ReadAll(path);
        return index;
    }
    // Kept in a local while the recursive calls grow `_nodes`, which would leave a reference into
    // it dangling.
    std::map<std::string, std::size_t> entries;
    for (const std::string& name : Names(path))
        if (const auto child = Stat(path / name))
            entries[name] = Scan(path / name, *child);
    _nodes[index].entries = std::move(entries);
    return index;
}

std::map<std::string, std::size_t> PowerCut::Entries(const fs::path& folder)
{
    std::map<std::string, std::size_t> entries;
    for (const std::string& name : Names(folder))
        if (const auto child = Stat(folder / name))
            entries[name] = NodeOf(*child);
    return entries;
}

bool PowerCut::Write(std::size_t index, const fs::path& to, std::vector<std::size_t>& above) const
{
    const Node& node = _nodes[index];
    const std::array<timespec, 2> times{node.modified, node.modified};
    if (!node.folder) {
        const int file = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (file < 0)
            return false;
        const bool written =
            WriteAll(file, node.bytes) && fchmod(file, node.mode & 07777) == 0 && futimens(file, times.data()) == 0;
        return close(file) == 0 && written;
    }
    if (mkdir(to.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // In the loop the call stands before `&& written`, so one child that fails does not keep the
    // others from being written.
    bool written = true;
    above.push_back(index);
    for (const auto& [name, child] : node.entries)
        // Folders flushed at different times may each hold the other.
        if (std::ranges::find(above, child) == above.end())
            written = Write(child, to / name, above) && written;
    above.pop_back();
    // Mode and times come last: adding the children changes the folder's time, and the final mode
    // may forbid adding them at all. The mask drops the file type, so 040755 becomes 0755.
    return chmod(to.c_str(), node.mode & 07777) == 0 && utimensat(AT_FDCWD, to.c_str(), times.data(), 0) == 0 &&
           written;
}

} // namespace zarnok::files
