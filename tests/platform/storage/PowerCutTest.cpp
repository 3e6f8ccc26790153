#include "platform/storage/PowerCut.h"

#include "platform/storage/Files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

namespace zarnok {
namespace {

namespace fs = std::filesystem;
using files::Operation;

void WriteFile(const fs::path& path, std::string_view bytes, int flags)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | flags, 0644);
    ASSERT_GE(file, 0) << path;
    ASSERT_EQ(write(file, bytes.data(), bytes.size()), std::ssize(bytes));
    close(file);
}

/// Runs steps such as "create a; write a new; flush a; rename a b; unlink b; mkdir c" in `folder`, each announced to
/// the tracker first as the counter announces it; "unflushed a" is a flush of a that failed.
void Steps(files::PowerCut& cut, const fs::path& folder, std::string_view steps)
{
    std::istringstream lines{std::string(steps)};
    for (std::string line; std::getline(lines, line, ';');) {
        std::istringstream words(line);
        std::string verb, name, other;
        words >> verb >> name >> other;
        const fs::path path = folder / name;
        if (verb == "create") {
            cut.Before(Operation::Create, path);
            WriteFile(path, "", O_TRUNC);
        } else if (verb == "mkdir") {
            cut.Before(Operation::Create, path);
            fs::create_directories(path);
        } else if (verb == "write") {
            cut.Before(Operation::Write, path);
            WriteFile(path, other, O_APPEND);
        } else if (verb == "flush") {
            cut.Before(Operation::Flush, path);
            const int file = open(path.c_str(), O_RDONLY);
            ASSERT_EQ(fsync(file), 0) << path;
            close(file);
            cut.Flushed(path);
        } else if (verb == "unflushed") {
            // A flush whose fsync failed.
            cut.Before(Operation::Flush, path);
        } else if (verb == "rename") {
            cut.Before(Operation::Rename, folder / other);
            fs::rename(path, folder / other);
        } else if (verb == "unlink") {
            cut.Before(Operation::Unlink, path);
            fs::remove_all(path);
        } else {
            FAIL() << "no step " << line;
        }
    }
}

/// "Save/ Save/0.sav=zero old=old": each folder and each file with its bytes, in order.
std::string Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        names.push_back(entry.is_directory() ? name + "/" : name + "=" + *files::Read(entry.path()));
    }
    std::ranges::sort(names);
    std::string listing;
    for (const std::string& name : names)
        listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

class PowerCut : public testing::Test {
protected:
    PowerCut() { Prepare(); }

    void Prepare() const
    {
        fs::remove_all(folder);
        fs::remove_all(image);
        fs::create_directories(folder / "Save");
        WriteFile(folder / "old", "old", O_TRUNC);
        WriteFile(folder / "Save/0.sav", "zero", O_TRUNC);
    }

    const fs::path folder = files::DataFolder() / "device";
    const fs::path image = files::DataFolder() / "image";
};

TEST_F(PowerCut, LeavesWhatTheLastFlushesOfEachFileAndFolderCovered)
{
    const std::string prepared = "Save/ Save/0.sav=zero old=old";
    const struct {
        std::string_view steps, left;
    } cases[] = {
        {"", prepared},
        // A new file needs its own flush for its bytes and its folder's for its name.
        {"create a; write a new; flush a", prepared},
        {"create a; write a new; flush .", "Save/ Save/0.sav=zero a= old=old"},
        {"create a; write a new; flush a; flush .", "Save/ Save/0.sav=zero a=new old=old"},
        // A flush that failed covers nothing.
        {"create a; write a new; unflushed a; flush .", "Save/ Save/0.sav=zero a= old=old"},
        {"create a; write a new; flush a; unflushed .", prepared},
        {"create a; flush .; write a new; flush a", "Save/ Save/0.sav=zero a=new old=old"},
        // A replace by rename lasts once the folder is flushed, with what the draft held at its flush.
        {"create a; write a new; flush a; rename a old", prepared},
        {"create a; write a new; flush a; rename a old; flush .", "Save/ Save/0.sav=zero old=new"},
        {"create a; write a new; rename a old; flush .", "Save/ Save/0.sav=zero old="},
        {"create a; write a ne; flush a; write a w; rename a old; flush .", "Save/ Save/0.sav=zero old=ne"},
        // Written in place, a file keeps its name and its old bytes until its flush.
        {"create Save/0.sav; write Save/0.sav ha; write Save/0.sav lf", prepared},
        {"create Save/0.sav; write Save/0.sav new; flush Save/0.sav", "Save/ Save/0.sav=new old=old"},
        // A removal lasts once the folder is flushed; until then the file keeps its bytes.
        {"unlink old", prepared},
        {"unlink old; flush .", "Save/ Save/0.sav=zero"},
        {"unlink Save", prepared},
        {"unlink Save; flush .", "old=old"},
        // Another file may get the number of a removed one, and is still another.
        {"unlink old; create b; write b new; flush b", prepared},
        {"unlink old; create b; write b new; flush b; flush .", "Save/ Save/0.sav=zero b=new"},
        {"unlink old; flush .; create b; flush .; write b new", "Save/ Save/0.sav=zero b="},
        // A new folder needs its parent's flush, and its files its own.
        {"mkdir New/Deep; create New/Deep/a; write New/Deep/a x; flush New/Deep/a; flush New/Deep", prepared},
        {"mkdir New/Deep; create New/Deep/a; write New/Deep/a x; flush New/Deep/a; flush New/Deep; flush .",
         "New/ Save/ Save/0.sav=zero old=old"},
        {"mkdir New/Deep; create New/Deep/a; write New/Deep/a x; flush New/Deep/a; flush New/Deep; flush New; flush .",
         "New/ New/Deep/ New/Deep/a=x Save/ Save/0.sav=zero old=old"},
    };
    for (const auto& run : cases) {
        Prepare();
        files::PowerCut cut(folder);
        Steps(cut, folder, run.steps);
        ASSERT_TRUE(cut.Leave(image)) << run.steps;
        EXPECT_EQ(Listing(image), run.left) << run.steps;
    }
}

TEST_F(PowerCut, KeepsTheModeAndTheTimeOfWhatLasts)
{
    const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / "old").c_str(), old, 0), 0);
    ASSERT_EQ(chmod((folder / "Save/0.sav").c_str(), 0600), 0);
    files::PowerCut cut(folder);
    Steps(cut, folder, "create old; write old new; create Save/0.sav; write Save/0.sav new; flush Save/0.sav");
    struct stat flushed{};
    ASSERT_EQ(stat((folder / "Save/0.sav").c_str(), &flushed), 0);
    Steps(cut, folder, "write Save/0.sav er");

    ASSERT_TRUE(cut.Leave(image));
    struct stat left{};
    ASSERT_EQ(stat((image / "old").c_str(), &left), 0);
    EXPECT_EQ(left.st_mtim.tv_sec, 1'000'000'000);
    ASSERT_EQ(stat((image / "Save/0.sav").c_str(), &left), 0);
    EXPECT_EQ(left.st_mode & 0777, 0600u);
    EXPECT_EQ(left.st_mtim.tv_nsec, flushed.st_mtim.tv_nsec);
    EXPECT_EQ(*files::Read(image / "Save/0.sav"), "new");
}

} // namespace
} // namespace zarnok
