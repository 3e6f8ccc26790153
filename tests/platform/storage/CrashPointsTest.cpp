/*
 * Forks a child per scenario, arms it through the ZARNOK_CRASH_* variables and then judges it by
 * its exit and by the files it left. The first two cases read the trace that a child wrote, which
 * fixes the numbers of the operations. The other cases rely on those numbers to place a kill or a
 * power cut between two steps of a replace, a flush or a delete. A child sets its variables before
 * its first counted operation, and the parent looks at the folder once the child is gone.
 */
#include "platform/storage/CrashPoints.h"

#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"
#include "tests/support/FailingCalls.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

// Each case runs the counted operations in a child, which reads the environment afresh; this process counts nothing.
namespace zarnok {
namespace {

namespace fs = std::filesystem;

// A newline at the end of the text adds no empty last line, and an empty text gives no lines, so
// ElementsAre sees just the entries of a trace.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(CrashPoints, TraceEachOperationInOrderWithThoseOfALibrary)
{
    const fs::path trace = files::DataFolder() / "trace";
    const fs::path file = files::DataFolder() / "slot";
    // The second delete finds nothing to remove and must leave no entry: the trace ends at 10, the
    // folder's flush after the one unlink.
    EXPECT_EXIT((setenv("ZARNOK_CRASH_TRACE", trace.c_str(), 1), (void)files::Replace(file, "new"),
                 zarnok_crash_point("write", "by a library"), (void)files::Flush(file), (void)files::Delete(file),
                 (void)files::Delete(file), std::_Exit(0)),
                testing::ExitedWithCode(0), "");

    // A draft's name holds numbers that differ from run to run, so its lines are matched by
    // pattern or prefix. The rename is traced under the name of the target, not of the draft.
    const std::string folder = files::DataFolder().string();
    // Each flush that succeeded is noted after it, uncounted.
    EXPECT_THAT(Lines(*files::Read(trace)),
                testing::ElementsAre(testing::MatchesRegex("1 create " + file.string() + "\\.[0-9]+-0\\.tmp"),
                                     testing::StartsWith("2 write " + file.string() + "."),
                                     testing::StartsWith("3 flush " + file.string() + "."),
                                     testing::StartsWith("flushed " + file.string() + "."), "4 rename " + file.string(),
                                     "5 flush " + folder, "flushed " + folder, "6 write by a library",
                                     "7 flush " + file.string(), "flushed " + file.string(), "8 flush " + folder,
                                     "flushed " + folder, "9 unlink " + file.string(), "10 flush " + folder,
                                     "flushed " + folder));
}

TEST(CrashPoints, EachNewFolderIsFlushedIntoTheOneAboveIt)
{
    const fs::path trace = files::DataFolder() / "trace";
    const fs::path top = files::DataFolder() / "a";
    // The folder `a` is flushed into its parent before `b` is made in it. The second call finds
    // both folders there and counts nothing, so the numbers stop at 4.
    EXPECT_EXIT((setenv("ZARNOK_CRASH_TRACE", trace.c_str(), 1), (void)files::CreateFolder(top / "b"),
                 (void)files::CreateFolder(top / "b"), std::_Exit(0)),
                testing::ExitedWithCode(0), "");

    EXPECT_THAT(Lines(*files::Read(trace)),
                testing::ElementsAre("1 create " + top.string(), "2 flush " + files::DataFolder().string(),
                                     "flushed " + files::DataFolder().string(), "3 create " + (top / "b").string(),
                                     "4 flush " + top.string(), "flushed " + top.string()));
    EXPECT_TRUE(files::IsFolder(top / "b"));
}

TEST(CrashPoints, AKillBeforeEachOperationOfAReplaceLeavesTheOldFileUntilTheRename)
{
    const fs::path file = files::DataFolder() / "slot";
    // A kill at N comes before operation N. At 4 the rename has not run, so "old" stands; at 5 it
    // has, and just the folder's flush is missing.
    const struct {
        const char* at;
        std::string_view left;
    } cases[] = {{"1", "old"}, {"2", "old"}, {"3", "old"}, {"4", "old"}, {"5", "new"}};
    for (const auto& kill : cases) {
        EXPECT_EXIT(((void)files::Replace(file, "old"), std::_Exit(0)), testing::ExitedWithCode(0), "");
        // No exit follows the replace, so a child that outlives it fails the case.
        EXPECT_EXIT((setenv("ZARNOK_CRASH_AT", kill.at, 1), (void)files::Replace(file, "new")),
                    testing::KilledBySignal(SIGKILL), "")
            << kill.at;
        EXPECT_EQ(*files::Read(file), kill.left) << kill.at;
    }
}

/// A library writes the file in place and the app flushes it, which may fail; then the power goes.
void WriteInPlaceFlushAndCut(const fs::path& file, const fs::path& image, bool failing)
{
    setenv("ZARNOK_CRASH_POWER_CUT", image.c_str(), 1);
    setenv("ZARNOK_CRASH_AT", "3", 1);
    // The injected fault hits the first flush, that of the file. It still counts as operation 2.
    if (failing)
        files::InjectFault({.error = EIO, .only = files::Operation::Flush});
    // Announced before the file is opened, since O_TRUNC empties it at once and the old bytes
    // could not be read from it any more.
    zarnok_crash_point("write", file.c_str());
    const int descriptor = open(file.c_str(), O_WRONLY | O_TRUNC);
    [[maybe_unused]] const ssize_t written = write(descriptor, "new", 3);
    close(descriptor);
    // Flushed, the folder's flush comes third; else the next write does.
    (void)files::Flush(file);
    zarnok_crash_point("write", (file.parent_path() / "next").c_str());
    // Reached when no kill came; the caller expects SIGKILL, so this code fails the test.
    std::_Exit(9);
}

TEST(CrashPoints, APowerCutKeepsNothingOfAFlushThatFailed)
{
    const fs::path file = files::DataFolder() / "slot";
    const fs::path image = files::DataFolder() / "cut";
    for (const bool failing : {true, false}) {
        EXPECT_EXIT(((void)files::Replace(file, "old"), std::_Exit(0)), testing::ExitedWithCode(0), "");
        // An image left by the round before could otherwise pass for this round's.
        fs::remove_all(image);
        EXPECT_EXIT(WriteInPlaceFlushAndCut(file, image, failing), testing::KilledBySignal(SIGKILL), "");
        // In the round without a fault the kill comes before the folder's flush, yet "new" lasts:
        // the name was there already, and the bytes needed the file's flush alone.
        EXPECT_EQ(*files::Read(image / "slot"), failing ? "old" : "new") << failing;
    }
}

/// A file is removed on a file system that cannot flush a folder, which says so with EINVAL; then the power goes.
void DeleteWhereFoldersCannotBeFlushedAndCut(const fs::path& file, const fs::path& image)
{
    setenv("ZARNOK_CRASH_POWER_CUT", image.c_str(), 1);
    // The unlink is operation 1, the refused folder flush 2 and the announced write 3. Delete has
    // to report success in spite of EINVAL, or the child ends with 2.
    setenv("ZARNOK_CRASH_AT", "3", 1);
    if (!FailSystemCall(SYS_fsync, EINVAL) || !files::Delete(file))
        std::_Exit(2);
    zarnok_crash_point("write", (file.parent_path() / "next").c_str());
    std::_Exit(9);
}

TEST(CrashPoints, APowerCutKeepsWhatAFolderFlushRefusedWithEinvalWouldHaveRemoved)
{
    const fs::path file = files::DataFolder() / "old";
    const fs::path image = files::DataFolder() / "cut";
    EXPECT_EXIT(((void)files::Replace(file, "old"), std::_Exit(0)), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(DeleteWhereFoldersCannotBeFlushedAndCut(file, image), testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(files::Exists(file));
    // An assertion, because the next line dereferences what Read gives for this file.
    ASSERT_TRUE(files::IsFile(image / "old")) << "the folder's removal was never flushed";
    EXPECT_EQ(*files::Read(image / "old"), "old");
}

TEST(CrashPoints, AKillAfterTheLastOperationIsNone)
{
    const fs::path file = files::DataFolder() / "slot";
    // A replace counts five operations, so number 6 never comes and the child reaches its own
    // exit.
    EXPECT_EXIT((setenv("ZARNOK_CRASH_AT", "6", 1), (void)files::Replace(file, "new"), std::_Exit(0)),
                testing::ExitedWithCode(0), "");
    EXPECT_EQ(*files::Read(file), "new");
}

} // namespace
} // namespace zarnok
