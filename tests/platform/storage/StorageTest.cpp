/*
 * Runs the storage code on real files and checks what survives kills, full disks, read errors,
 * links, FIFOs and a second copy of the app. Steps that would end the process, or that must start
 * with nothing loaded, run in the child of an EXPECT_EXIT; the parent shares just the disk with it
 * and inspects the files afterwards. Injected faults belong to the process that arms them and
 * count operations from that moment, so a test arms them right before the call under test and
 * disarms those that could reach its own checks. Prefs and secrets are covered the same way, on
 * top of the file functions.
 */
#include "platform/codec/Json.h"
#include "platform/scene/MainThread.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"
#include "platform/storage/GuardedWrite.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SecretStore.h"
#include "tests/support/FailingCalls.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace zarnok {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Runs `action` as an earlier start of the app would: in a process of its own, on the same data folder.
void InEarlierRun(const std::function<void()>& action)
{
    // What the action changed in memory is lost with the child, and _Exit runs no destructors or
    // exit handlers, so only what it had put on disk is left. Code 0 shows that the action came to
    // its end.
    EXPECT_EXIT((action(), std::_Exit(0)), testing::ExitedWithCode(0), "");
}

// Sets the soft limit alone to `bytes`, so a later call can raise it again. A write beyond it
// raises SIGXFSZ, which kills the process, or fails with EFBIG where that signal is ignored.
void LimitFileSize(rlim_t bytes)
{
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(Files, AProcessKilledWhileWritingLeavesTheOldFile)
{
    // Neither `new` nor `folder` exists yet, so the replace has to make them.
    const fs::path file = files::DataFolder() / "new/folder/slot";
    ASSERT_TRUE(files::Replace(file, "old"));

    // The draft can take 1000 of its 5000 bytes; the write after that raises the signal, and the
    // child dies before any rename.
    EXPECT_EXIT((LimitFileSize(1000), (void)files::Replace(file, std::string(5000, 'x'))),
                testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(*files::Read(file), "old");
}

TEST(Files, EveryDraftThatNoWriteOfThisProcessHoldsIsRemoved)
{
    const fs::path folder = files::DataFolder() / "deep/folder";
    ASSERT_TRUE(files::Replace(folder / "slot", "old"));
    EXPECT_EXIT((LimitFileSize(1000), (void)files::Replace(folder / "slot", std::string(5000, 'x'))),
                testing::KilledBySignal(SIGXFSZ), "");
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename());
        // A directory is listed in no fixed order, and ElementsAre compares by position.
        std::ranges::sort(found);
        return found;
    };
    ASSERT_EQ(names().size(), 2u) << "the killed write left its draft";

    // The folder is locked, so no other process writes there: after a power cut any process, this one too, may have
    // the number that a draft's name gives.
    const std::string reused = fmt::format("prefs.json.{}-7.tmp", getpid());
    const std::string running = fmt::format("prefs.json.{}-0.tmp", getppid());
    // The first two fit the pattern of a draft, a name with two numbers before `.tmp`, and must
    // go, even the one with this process's own number. The other three miss it: no numbers, a
    // letter in place of the second number, and an ending after `.tmp`.
    for (const std::string& name :
         {reused, running, std::string("notes.tmp"), std::string("slot.12-x.tmp"), std::string("slot.1-2.tmp.keep")})
        ASSERT_TRUE(files::Replace(folder / name, "kept"));
    // Called on the data folder while the drafts lie two levels down, so the removal has to go
    // through the folders below.
    files::RemoveDrafts(files::DataFolder());

    EXPECT_THAT(names(), testing::ElementsAre("notes.tmp", "slot", "slot.1-2.tmp.keep", "slot.12-x.tmp"));
    EXPECT_EQ(*files::Read(folder / "slot"), "old");
}

TEST(Files, AFullDiskIsReportedAndLeavesNoDraft)
{
    const fs::path file = files::DataFolder() / "slot";
    ASSERT_TRUE(files::Replace(file, "old"));
    // With the signal ignored, the write that passes the limit returns an error, as one on a full
    // disk does, and this process lives to see it.
    std::signal(SIGXFSZ, SIG_IGN);

    LimitFileSize(1000);
    const Status status = files::Replace(file, std::string(5000, 'x'));
    // Lifted before the checks, because the limit holds for whatever file this process writes.
    LimitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(status);
    EXPECT_EQ(*files::Read(file), "old");
    // One entry is the slot itself, so the failed replace took its draft away.
    EXPECT_EQ(std::distance(fs::directory_iterator(files::DataFolder()), {}), 1);
}

TEST(Files, ReadsOnlyRegularFilesAndNeverWaitsOnAFifo)
{
    const fs::path& folder = files::DataFolder();
    ASSERT_TRUE(files::Replace(folder / "file", "bytes"));
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    ASSERT_TRUE(files::CreateFolder(folder / "folder"));
    fs::create_symlink(folder / "file", folder / "link");

    for (const char* name : {"fifo", "folder"})
        EXPECT_THAT(files::Read(folder / name).error().message, HasSubstr("not a regular file")) << name;
    // Not even a link that stays inside is followed.
    EXPECT_FALSE(files::Read(folder / "link"));
    // The link leads to a regular file, yet IsFile says no, while Exists is true for the link
    // itself.
    EXPECT_FALSE(files::IsFile(folder / "link"));
    EXPECT_TRUE(files::Exists(folder / "link"));
}

TEST(Files, AFlushRefusesAFifoWithoutWaitingOnIt)
{
    const fs::path slot = files::DataFolder() / "Save/0.sav";
    ASSERT_TRUE(files::CreateFolder(slot.parent_path()));
    // Nobody holds the other end, so an open that waits would hang. The alarm would then kill the
    // child after 10 seconds, and the expected exit code would not be met.
    ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0);
    // Opening a FIFO for reading waits for a writer, so the old flush never came back.
    EXPECT_EXIT((alarm(10), std::_Exit(files::Flush(slot) ? 1 : 0)), testing::ExitedWithCode(0), "");
    // What counts is the thing at the path: the folder around the FIFO still flushes.
    EXPECT_TRUE(files::Flush(slot.parent_path()));
}

/// Has every operation of the storage meet `DATA/Save` as a link to a folder outside, and checks that none reaches it.
void ExpectNothingLeavesThroughALink()
{
    const fs::path& data = files::DataFolder();
    // What goes on inside still works, from top to bottom.
    ASSERT_TRUE(files::Replace(data / "a/b/c", "x"));
    ASSERT_EQ(*files::Read(data / "a/b/c"), "x");
    ASSERT_TRUE(files::Move(data / "a/b/c", data / "a/d"));
    // By now `a` holds the file `d` and the empty folder `b`, so the delete has to take a folder
    // with its contents.
    ASSERT_TRUE(files::Delete(data / "a"));
    ASSERT_FALSE(files::Exists(data / "a"));

    // It lies next to the data folder, and the process number in its name keeps test processes
    // that run side by side apart.
    const fs::path outside = data.parent_path() / fmt::format("outside-{}", getpid());
    fs::create_directories(outside);
    ASSERT_TRUE(files::Replace(outside / "0.sav", "theirs"));
    ASSERT_TRUE(files::Replace(outside / "0.sav.rollback", "their rollback"));
    // Names and bytes together, so a file added, removed or changed outside shows up in one
    // comparison.
    const auto listing = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(outside))
            files[entry.path().filename()] = *files::Read(entry.path());
        return files;
    };
    const auto before = listing();
    fs::create_symlink(outside, data / "Save");
    // Gives the copy and the move below a source that exists, so they can fail on the link alone.
    ASSERT_TRUE(files::Replace(data / "prefs", "mine"));

    const fs::path slot = data / "Save/0.sav";
    // Turns true if the writer handed to WriteGuarded gets its bytes written.
    bool written = false;
    const auto write = [&](const fs::path& path) { return written = bool(files::Replace(path, "mine")); };
    // `run` gives true when the operation got through the link. The last two entries have no
    // result to test and give false through the comma, so for them the listing is the whole check.
    const struct {
        const char* what;
        std::function<bool()> run;
    } operations[] = {
        {"replace", [&] { return bool(files::Replace(slot, "mine")); }},
        {"append", [&] { return bool(files::Append(data / "Save/log", "mine")); }},
        {"copy into", [&] { return bool(files::Copy(data / "prefs", slot)); }},
        {"move into", [&] { return bool(files::Move(data / "prefs", slot)); }},
        {"move out", [&] { return bool(files::Move(slot, data / "taken")); }},
        {"delete", [&] { return bool(files::Delete(slot)); }},
        {"delete unflushed", [&] { return bool(files::DeleteUnflushed(slot)); }},
        {"create a folder", [&] { return bool(files::CreateFolder(data / "Save/new")); }},
        {"flush", [&] { return bool(files::Flush(slot)); }},
        {"read", [&] { return bool(files::Read(slot)); }},
        {"find", [&] { return files::Exists(slot) || files::IsFile(slot) || files::IsFolder(data / "Save"); }},
        {"guarded write", [&] { return bool(files::WriteGuarded(slot, write)); }},
        {"roll back", [&] { return bool(files::RollBack(slot)); }},
        {"recover", [&] { return files::RecoverGuardedWrites(data / "Save", {}), false; }},
        {"set aside", [&] { return files::SetAside(slot), false; }},
    };
    for (const auto& operation : operations) {
        EXPECT_FALSE(operation.run()) << operation.what;
        // Compared after each operation, so a leak is reported under the name of the one that
        // caused it.
        EXPECT_EQ(listing(), before) << operation.what;
    }
    EXPECT_FALSE(written) << "the writer was let loose on the link";

    // The link itself can go, and what it pointed to stays.
    EXPECT_TRUE(files::Delete(data / "Save"));
    EXPECT_FALSE(files::Exists(data / "Save"));
    EXPECT_EQ(listing(), before);
    fs::remove_all(outside);
}

TEST(Files, NoPathLeavesTheDataFolderThroughALink)
{
    ExpectNothingLeavesThroughALink();
}

TEST(Files, NorWhereTheKernelHasNoOpenat2)
{
    // The kernel then answers openat2 as one that predates it.
    const auto withoutOpenat2 = [] {
        // Code 2 means that the call could not be made to fail; a failed check exits with 1.
        if (!FailSystemCall(SYS_openat2, ENOSYS))
            std::_Exit(2);
    };
    // Expectations that fail in the child are recorded there alone. HasFailure carries them out as
    // the exit code, also when an ASSERT has ended the function early.
    EXPECT_EXIT((withoutOpenat2(), ExpectNothingLeavesThroughALink(), std::_Exit(testing::Test::HasFailure())),
                testing::ExitedWithCode(0), "");
}

TEST(Files, AFolderSwappedForALinkDuringAGuardedWriteLeadsNoRollBackOut)
{
    const fs::path& data = files::DataFolder();
    const fs::path outside = data.parent_path() / fmt::format("elsewhere-{}", getpid());
    fs::create_directories(outside);
    // Both names also exist outside, so a rollback that went through the link would turn "theirs"
    // into "their rollback".
    ASSERT_TRUE(files::Replace(outside / "0.sav", "theirs"));
    ASSERT_TRUE(files::Replace(outside / "0.sav.rollback", "their rollback"));
    const fs::path slot = data / "Save/0.sav";
    ASSERT_TRUE(files::Replace(slot, "old"));

    // Between the checks before the write and the rollback after it, the folder is swapped for a link.
    const auto swapAndFail = [&](const fs::path&) {
        // The rollback copy of "old" moves away with the folder, and the path of the slot leads
        // outside from the next line on.
        fs::rename(data / "Save", data / "Save.moved");
        fs::create_symlink(outside, data / "Save");
        // Reporting failure is what makes WriteGuarded try to roll back.
        return false;
    };
    EXPECT_FALSE(files::WriteGuarded(slot, swapAndFail));

    EXPECT_EQ(*files::Read(outside / "0.sav"), "theirs");
    EXPECT_EQ(*files::Read(outside / "0.sav.rollback"), "their rollback");
    EXPECT_EQ(*files::Read(data / "Save.moved/0.sav.rollback"), "old") << "the old save is kept where it was";
    fs::remove_all(outside);
}

/// A file's bytes, read by its name, or "missing".
std::string Bytes(const fs::path& path)
{
    // A plain stream follows links, so it also finds what was written behind one. An empty file
    // gives an empty string and is told apart from one that is not there.
    std::ifstream file(path, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "missing";
}

TEST(Files, AfterTheLockEveryWriteLandsInTheLockedFolderWhateverIsDoneToItsName)
{
    const fs::path data = files::DataFolder();
    // A sibling of the data folder, so the folder can be renamed there and back.
    const fs::path moved = data.string() + ".moved";
    const fs::path outside = data.parent_path() / fmt::format("outside-{}", getpid());
    fs::create_directories(outside / "Save");
    ASSERT_TRUE(files::Replace(data / "Save/0.sav", "old"));
    const struct {
        const char* what;
        std::function<void()> change;
        // Tested just for being empty. "moved" means that the locked folder lives on under another
        // name, so both writes must succeed; empty means that it was removed, so both must fail.
        const char* landsIn;
    } changes[] = {
        {"renamed, and a new folder made at its name", [&] { fs::rename(data, moved), fs::create_directory(data); },
         "moved"},
        {"renamed, and a link to a folder outside put at its name",
         [&] { fs::rename(data, moved), fs::create_directory_symlink(outside, data); }, "moved"},
        {"removed, and a new folder made at its name", [&] { fs::remove_all(data), fs::create_directory(data); }, ""},
    };
    for (const auto& [what, change, landsIn] : changes) {
        // The child's exit code adds up the two results, 1 for the replace and 2 for the guarded
        // write: 3 says that both were told done, 0 that neither was. Codes 10 and 11 mean that
        // the lock was not as the round needs it.
        SCOPED_TRACE(what);
        // A process of its own, which takes the lock as the app's start does and is gone with it.
        EXPECT_EXIT(
            {
                if (!files::OwnsDataFolder())
                    std::_Exit(10);
                change();
                // A second copy may take the new folder at the name.
                const int other = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (flock(other, LOCK_EX | LOCK_NB) != 0)
                    std::_Exit(11);
                const bool replaced = bool(files::Replace(data / "Save/0.sav", "replaced"));
                // As the library writes: by the name that it was handed.
                const auto byName = [](const fs::path& path) {
                    // By now the plain name leads to the new folder or the link;
                    // ThroughLockedFolder gives a path that leads into the locked folder instead.
                    std::ofstream(files::ThroughLockedFolder(path), std::ios::binary) << "guarded";
                    // Returned whether or not the stream could write, so where the folder was
                    // removed the failure has to come from WriteGuarded itself.
                    return true;
                };
                const bool guarded = bool(files::WriteGuarded(data / "Save/1.sav", byName));
                std::_Exit((replaced ? 1 : 0) | (guarded ? 2 : 0));
            },
            testing::ExitedWithCode(*landsIn ? 3 : 0), "")
            << "what was written was told otherwise";
        // Neither the new folder at the old name nor the one behind the link may hold a save, nor
        // a rollback copy, which WriteGuarded makes on its own.
        for (const fs::path& elsewhere : {data, outside})
            for (const char* slot : {"Save/0.sav", "Save/1.sav", "Save/1.sav.rollback"})
                EXPECT_EQ(Bytes(elsewhere / slot), "missing") << elsewhere / slot << " was written";
        if (*landsIn) {
            EXPECT_EQ(Bytes(moved / "Save/0.sav"), "replaced");
            EXPECT_EQ(Bytes(moved / "Save/1.sav"), "guarded");
        }
        // The next test's folder, as it was.
        if (fs::is_symlink(data) || fs::exists(moved))
            fs::remove_all(data), fs::rename(moved, data);
        // Makes something only after the round that removed the folder; in the others `Save` came
        // back with the rename.
        fs::create_directories(data / "Save");
        std::ofstream(data / "Save/0.sav") << "old";
        // A folder renamed back brings along the child's guarded save, and the next round starts
        // without it.
        fs::remove(data / "Save/1.sav"), fs::remove(data / "Save/1.sav.rollback");
    }
    fs::remove_all(outside);
}

TEST(Files, AGuardedWriteWhoseRollbackAnotherStartTookIsNotToldDone)
{
    const fs::path slot = files::DataFolder() / "Save/0.sav";
    const fs::path rollback = slot.string() + ".rollback";
    // What another start that has no lock to keep it off did while the library wrote.
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"put the rollback back", [&] { files::RecoverGuardedWrites(slot.parent_path(), {}); }},
        {"put it back, and then kept the old save aside for a write of its own",
         [&] { files::RecoverGuardedWrites(slot.parent_path(), {}), (void)files::Copy(slot, rollback); }},
    };
    // In the second case a rollback with the same name and the same bytes stands there again, so
    // finding one in place is not enough to call the write done: it has to be the one that this
    // write made.
    for (const auto& [what, start] : starts) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(files::Replace(slot, "old"));
        const auto write = [&](const fs::path& path) {
            // The temporary stream is closed at the end of this statement, so the bytes are in the
            // file before the other start acts.
            std::ofstream(path, std::ios::binary) << "new, ";
            start();
            return true;
        };
        // The writer said true, but the slot holds "old" again, so success would be a false answer
        // to whoever saved.
        EXPECT_FALSE(files::WriteGuarded(slot, write)) << "told done over " << Bytes(slot);
        EXPECT_EQ(Bytes(slot), "old");
        (void)files::RollBack(slot);
    }
}

TEST(Files, AStartWithoutTheLockTakesNoRollbackNorDraft)
{
    const fs::path& data = files::DataFolder();
    // Another window's save in progress, and the drafts that it and its library write.
    const std::map<std::string, std::string> writing = {
        {"Save/0.sav", "half of the new"},
        {"Save/0.sav.rollback", "old"},
        {"Save/1.sav.rollback", ""},
        {fmt::format("prefs.json.{}-0.tmp", getppid()), "{}"},
    };
    for (const auto& [name, bytes] : writing)
        ASSERT_TRUE(files::Replace(data / name, bytes));
    // With flock refused, LockDataFolder answers Unguarded: the process runs on without knowing
    // whether another one is using the folder. The two calls after it must then leave everything
    // alone, since what looks abandoned may be in use.
    EXPECT_EXIT(
        {
            if (!FailSystemCall(SYS_flock, ENOLCK) ||
                files::LockDataFolder().outcome != files::FolderLock::Outcome::Unguarded)
                std::_Exit(2);
            files::RemoveDrafts(data);
            files::RecoverGuardedWrites(data / "Save", {});
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The draft has the same name as one that RemoveDrafts takes away in the test of the drafts,
    // so it is the missing lock that spares it here.
    for (const auto& [name, bytes] : writing)
        EXPECT_EQ(Bytes(data / name), bytes) << name;
}

TEST(Files, AppendsAddToTheEndButNeverThroughALink)
{
    // The folder `sdk` is not there yet; the first append makes it together with the file.
    const fs::path journal = files::DataFolder() / "sdk/calls.jsonl";
    ASSERT_TRUE(files::Append(journal, "one\n"));
    ASSERT_TRUE(files::Append(journal, "two\n"));
    EXPECT_EQ(*files::Read(journal), "one\ntwo\n");

    const fs::path outside = files::DataFolder() / "outside";
    ASSERT_TRUE(files::Replace(outside, "mine"));
    ASSERT_TRUE(files::Delete(journal));
    // The target lies inside the data folder and is a regular file, and the append is refused all
    // the same.
    fs::create_symlink(outside, journal);
    EXPECT_FALSE(files::Append(journal, "three\n"));
    ASSERT_EQ(mkfifo((files::DataFolder() / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(files::Append(files::DataFolder() / "fifo", "four\n"));
    EXPECT_EQ(*files::Read(outside), "mine");
}

TEST(Files, AFailingDiskFailsTheReplaceAtEachStepAndKeepsTheOldFile)
{
    const fs::path file = files::DataFolder() / "slot";
    ASSERT_TRUE(files::Replace(file, "old"));
    // Create, write, flush, rename, then the folder's flush, which comes after the new file is in place.
    for (const int step : {1, 2, 3, 4}) {
        for (const int error : {ENOSPC, EIO}) {
            // Counting starts anew here, so with step 3 the create and the write pass and the
            // draft's flush fails. One operation fails, and the next is let through.
            files::InjectFault({.first = step, .error = error});
            const files::Written replaced = files::Replace(file, "new");
            // Disarmed before the checks, which read files themselves.
            files::InjectFault({.count = 0});
            ASSERT_EQ(replaced.outcome(), files::Outcome::NotDone) << step;
            EXPECT_THAT(replaced.error().message, HasSubstr(std::strerror(error))) << step;
            EXPECT_EQ(*files::Read(file), "old") << step;
            // The slot is the one entry left, so no draft remains at whichever step the replace
            // broke off.
            EXPECT_EQ(std::distance(fs::directory_iterator(files::DataFolder()), {}), 1) << step;
        }
    }
    // The new file already stands when its folder's flush fails: done, but maybe not durable, and not a failure.
    files::InjectFault({.first = 5});
    const files::Written replaced = files::Replace(file, "new");
    EXPECT_EQ(replaced.outcome(), files::Outcome::MaybeNotDurable);
    EXPECT_FALSE(replaced) << "nothing that needs it on disk may build on it";
    EXPECT_EQ(*files::Read(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(files::DataFolder()), {}), 1);
    EXPECT_EQ(files::Replace(file, "newer").outcome(), files::Outcome::Durable) << "the fault was one-off";
}

TEST(Files, AReadErrorIsTriedAgainAndToldApartFromAFileThatIsNotThere)
{
    const fs::path file = files::DataFolder() / "file";
    ASSERT_TRUE(files::Replace(file, "bytes"));
    for (const int error : {EIO, EMFILE, ENFILE, EACCES}) {
        // The first two tries fail and the third gets through, so Read has to try at least three
        // times.
        files::InjectFault({.count = 2, .error = error, .only = files::Operation::Read});
        EXPECT_EQ(*files::Read(file), "bytes") << "the third try reads it";
        // A count of -1 has no end: each try fails until the fault is disarmed below.
        files::InjectFault({.count = -1, .error = error, .only = files::Operation::Read});
        const files::Contents contents = files::ReadContents(file);
        files::InjectFault({.count = 0});
        EXPECT_EQ(contents.found, files::Contents::Found::Unreadable);
        EXPECT_THAT(contents.reason, HasSubstr(std::strerror(error)));
    }
    // No fault is armed here: a name with nothing behind it and a folder each get an answer of
    // their own, neither of them Unreadable.
    EXPECT_EQ(files::ReadContents(files::DataFolder() / "none").found, files::Contents::Found::Missing);
    EXPECT_EQ(files::ReadContents(files::DataFolder()).found, files::Contents::Found::NotAFile);
}

/// Whether another copy could take the folder now, by the folder itself.
bool FolderIsFree()
{
    // A flock belongs to the opened description, not to the process. A fresh open therefore
    // collides even with a lock that this same process holds, and the holder can run this check on
    // itself.
    const int descriptor = open(files::DataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes a taken folder answer at once instead of waiting. An open that failed also
    // ends up as not free.
    const bool free = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    // Closing gives back a lock that was just taken, so asking does not keep the folder.
    close(descriptor);
    return free;
}

TEST(Files, WhateverStandsAtTheOldLockNameTheFolderIsLockedAndNothingOutsideIsTouched)
{
    // Never created, so the first plant is a dangling link. An open that creates files and follows
    // it would make this one, which the check in the loop would see.
    const fs::path outside = files::DataFolder().parent_path() / fmt::format("outside-{}", getpid());
    const fs::path old = files::DataFolder() / "lock";
    // Keeps the descriptor of the last plant, as its lock lasts while it is open.
    int olderCopy = -1;
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a link out of the folder", [&] { fs::create_symlink(outside, old); }},
        {"a folder", [&] { fs::create_directory(old); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(old.c_str(), 0600), 0); }},
        {"a file that an older copy locks",
         [&] { ASSERT_EQ(flock(olderCopy = open(old.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), LOCK_EX), 0); }},
    };
    for (const auto& [plant, make] : plants) {
        SCOPED_TRACE(plant);
        make();
        // symlink_status looks at the link itself; following it would report the missing target.
        const auto before = fs::symlink_status(old).type();
        // The child must hold the lock without a write error and have a descriptor for the folder,
        // and a second open must find the folder taken.
        InEarlierRun([] {
            const files::FolderLock lock = files::LockDataFolder();
            if (lock.outcome != files::FolderLock::Outcome::Held || lock.writeError != 0 || FolderIsFree() ||
                files::DataFolderDescriptor() < 0)
                std::_Exit(1);
        });
        EXPECT_FALSE(files::Exists(outside));
        EXPECT_EQ(fs::symlink_status(old).type(), before) << "what stood there was replaced";
        // Clears the name for the next plant: a link goes without its target, and the folder is
        // empty.
        fs::remove(old);
    }
    close(olderCopy);
}

TEST(Files, TheDataFolderLockKeepsASecondCopyOutWhateverHappensToTheNamesInIt)
{
    ASSERT_EQ(files::LockDataFolder().outcome, files::FolderLock::Outcome::Held);
    // What an older copy locked, and what anyone may delete or plant.
    fs::remove(files::DataFolder() / "lock");
    // The lock is on the folder, not on a file in it, so neither removing this name nor planting a
    // link there can loosen it.
    fs::create_symlink("/nowhere", files::DataFolder() / "lock");
    EXPECT_FALSE(FolderIsFree());
    EXPECT_EQ(files::LockDataFolder().outcome, files::FolderLock::Outcome::Held) << "a later call gives the first";
}

TEST(Files, ACopyThatFindsTheFolderTakenWritesNothingAndMayTryAgainOnceItIsFree)
{
    // This open stands for the other copy. Two separate opens compete for the lock even within one
    // process.
    const int other = open(files::DataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // An attempt that finds the folder taken must add and remove nothing in it.
    const auto before = std::distance(fs::directory_iterator(files::DataFolder()), {});
    EXPECT_EQ(files::LockDataFolder().outcome, files::FolderLock::Outcome::InUse);
    EXPECT_EQ(files::DataFolderDescriptor(), -1);
    EXPECT_EQ(std::distance(fs::directory_iterator(files::DataFolder()), {}), before);
    close(other);
    // InUse is not remembered, unlike Held, so a start that was turned away can ask again.
    EXPECT_EQ(files::LockDataFolder().outcome, files::FolderLock::Outcome::Held) << "once the other copy ended";
}

TEST(Files, InsideRefusesPathsThatLeaveTheFolder)
{
    // The path is resolved before it is judged: `b/..` cancels out and stays inside, while
    // `b/../../x` climbs one level above `/a` and is refused.
    EXPECT_EQ(files::Inside("/a", "b/../c.txt"), "/a/c.txt");
    for (const std::string_view path : {"../x", "b/../../x", "/etc/passwd", "..", ""})
        EXPECT_EQ(files::Inside("/a", path), std::nullopt) << path;
}

TEST(Prefs, SavedValuesKeepTheirTypesAcrossRuns)
{
    InEarlierRun([] {
        prefs::SetInt("count", -7);
        prefs::SetFloat("whole", 1);
        prefs::SetFloat("opacity", 0.35f);
        prefs::SetString("name", "Зоя \"Z\"\n");
        prefs::SetInt("gone", 1);
        prefs::Save();
        // The first save put this key into the file, so the second one has to take it out again.
        prefs::DeleteKey("gone");
        prefs::Save();
        // Set after the last save, and the child ends without another, so the next run must not
        // see it.
        prefs::SetInt("unsaved", 1);
    });

    EXPECT_EQ(prefs::GetInt("count"), -7);
    EXPECT_EQ(prefs::GetFloat("whole"), 1);
    EXPECT_EQ(prefs::GetFloat("opacity"), 0.35f);
    EXPECT_EQ(prefs::GetString("name"), "Зоя \"Z\"\n");
    // Saved as the float 1, it stays a float in the file: GetInt does not take it for an integer
    // and gives the default 5.
    EXPECT_EQ(prefs::GetInt("whole", 5), 5);
    EXPECT_FALSE(prefs::HasKey("gone"));
    EXPECT_FALSE(prefs::HasKey("unsaved"));
}

TEST(Prefs, ADamagedFileIsSetAsideAndDefaultsApply)
{
    ASSERT_TRUE(files::Replace(files::DataFolder() / "prefs.json", R"({"count": 3, "na)"));

    // The 3 stands before the point where the text breaks off, yet nothing is salvaged from a file
    // that does not parse.
    EXPECT_EQ(prefs::GetInt("count", 9), 9);
    EXPECT_TRUE(prefs::WasSetAside());
    prefs::SetInt("count", 1);
    prefs::Save();

    // The save above wrote a new file under the usual name and left the damaged bytes as they
    // were.
    EXPECT_EQ(*files::Read(files::DataFolder() / "prefs.json.damaged"), R"({"count": 3, "na)");
}

TEST(Prefs, AFifoOrAFolderInPlaceOfTheFileIsSetAsideToo)
{
    const fs::path file = files::DataFolder() / "prefs.json";
    // Run in a child each time, so each start loads the prefs afresh. It passes if the thing in
    // the way was moved and the prefs are empty.
    const auto startsOver = [] { std::_Exit(prefs::WasSetAside() && !prefs::HasKey("count") ? 0 : 1); };
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EXIT(startsOver(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_fifo(files::DataFolder() / "prefs.json.damaged"));

    // Making a folder below `prefs.json` turns that name itself into a folder, and one that is not
    // empty.
    ASSERT_TRUE(files::CreateFolder(file / "in the way"));
    EXPECT_EXIT(startsOver(), testing::ExitedWithCode(0), "");
    // The FIFO already has the name `.damaged`, so the folder gets the next free one and neither
    // is lost.
    EXPECT_TRUE(files::IsFolder(files::DataFolder() / "prefs.json.damaged-2"));
}

TEST(Prefs, AFileThatCannotBeReadIsKeptAndNeverWrittenOver)
{
    const fs::path file = files::DataFolder() / "prefs.json";
    const std::string stored = R"({"Save_Checksum_0": "0CC175B9C0F1B6A831C399E269772661", "count": 3})";
    ASSERT_TRUE(files::Replace(file, stored));
    for (const int error : {EIO, EMFILE}) {
        // Reads fail without end, so the values in the file stay unknown. A save would replace
        // them with the single key set here, which is why both Save and CommitInt have to refuse.
        EXPECT_EXIT(
            {
                files::InjectFault({.count = -1, .error = error, .only = files::Operation::Read});
                const bool keptAside = prefs::CouldNotRead() && !prefs::WasSetAside() && !prefs::HasKey("count");
                prefs::SetInt("count", 1);
                const bool refused = !prefs::Save() && prefs::CommitInt("count", 2) == files::Outcome::NotDone;
                std::_Exit(keptAside && refused ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        EXPECT_EQ(*files::Read(file), stored) << std::strerror(error);
        EXPECT_FALSE(files::Exists(files::DataFolder() / "prefs.json.damaged"));
    }

    // A disk that fails only once is read at the next try.
    files::InjectFault({.count = 1, .error = EIO, .only = files::Operation::Read});
    // The first use of the prefs in this process, since the starts above loaded theirs in
    // children. The one failed try is made up for by the next.
    EXPECT_EQ(prefs::GetInt("count"), 3);
    EXPECT_FALSE(prefs::CouldNotRead());
}

TEST(Prefs, ACommitWhoseFileStandsButWhoseFolderFlushFailedIsKept)
{
    ASSERT_EQ(prefs::CommitInt("count", 1), files::Outcome::Durable);
    int told = 0;
    // Counts the notices for changes that stand but may not be durable.
    files::storedMaybeNotDurably.Add(nullptr, [&] { ++told; });

    // The second flush of a replace is its folder's, after the rename.
    files::InjectFault({.first = 2, .error = EIO, .only = files::Operation::Flush});
    EXPECT_EQ(prefs::CommitInt("count", 2), files::Outcome::MaybeNotDurable);
    files::InjectFault({.count = 0});
    EXPECT_EQ(prefs::GetInt("count"), 2) << "the file holds it, so the app shows it";

    prefs::SetInt("other", 1);
    ASSERT_TRUE(prefs::Save());
    EXPECT_EQ((*json::Parse(*files::Read(files::DataFolder() / "prefs.json")))["count"], 2)
        << "a later save must not write the old value back";
    // The notice is counted once the posted work has run. The later save was durable and adds
    // none, so the count is 1.
    mainthread::RunPosted();
    EXPECT_EQ(told, 1);
}

TEST(PrefsThreads, AFailedCommitUndoesOnlyItsOwnKeys)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool inChange = false;
    bool otherDone = false;
    files::Outcome other = files::Outcome::NotDone;
    std::thread committer;

    // The change runs inside the commit. It starts a thread that commits another key, to see that
    // undoing "mine" leaves "theirs" alone.
    const files::Outcome failed = prefs::Commit([&] {
        prefs::SetInt("mine", 1);
        committer = std::thread([&] {
            {
                std::unique_lock lock(mutex);
                // The condition also covers a notice sent before this thread began to wait.
                changed.wait(lock, [&] { return inChange; });
            }
            // Called without the mutex: this commit may have to wait for the outer one, whose
            // change still needs the mutex to finish.
            other = prefs::CommitInt("theirs", 2);
            const std::scoped_lock lock(mutex);
            otherDone = true;
            changed.notify_all();
        });
        std::unique_lock lock(mutex);
        inChange = true;
        changed.notify_all();
        // The other commit cannot come in between: it waits for this one. Were it to, it must survive the undo.
        changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return otherDone; });
        // Armed last, so the fault meets the first file operation of the outer commit. It is spent
        // there, and the other commit then goes through.
        files::InjectFault({.error = ENOSPC});
    });
    // The thread writes `other`, so it has to be over before that is read.
    committer.join();

    EXPECT_EQ(failed, files::Outcome::NotDone);
    EXPECT_EQ(other, files::Outcome::Durable);
    // The failed commit took its key back in memory too, so the default is what remains.
    EXPECT_EQ(prefs::GetInt("mine"), 0);
    EXPECT_EQ(prefs::GetInt("theirs"), 2);
    EXPECT_EQ((*json::Parse(*files::Read(files::DataFolder() / "prefs.json")))["theirs"], 2);
}

TEST(Prefs, NumbersInQuotesAreReadAndValuesOfOtherTypesKept)
{
    const fs::path file = files::DataFolder() / "prefs.json";
    ASSERT_TRUE(files::Replace(file, R"({"count": "3", "ratio": "0.5", "word": "3x", "flag": true, "list": [1, 2],
        "map": {"a": null}, "big": 5000000000, "name": "Zoя"})"));

    EXPECT_EQ(prefs::GetInt("count"), 3);
    EXPECT_EQ(prefs::GetString("count"), "3");
    EXPECT_EQ(prefs::GetFloat("ratio"), 0.5f);
    EXPECT_EQ(prefs::GetInt("flag"), 1);
    // `3x` is no number as a whole, and 5000000000 is above 2147483647, the largest 32-bit
    // integer. Such values count as present but give the default when read as an integer.
    for (const char* key : {"word", "list", "map", "big"}) {
        EXPECT_TRUE(prefs::HasKey(key)) << key;
        EXPECT_EQ(prefs::GetInt(key, -1), -1) << key;
    }
    prefs::SetInt("count", 4);
    ASSERT_TRUE(prefs::Save());

    EXPECT_FALSE(prefs::WasSetAside());
    // Compared as parsed values, so spacing and key order do not matter. Only `count` has changed,
    // from text to a number.
    EXPECT_EQ(*json::Parse(*files::Read(file)), R"({"count": 4, "ratio": "0.5", "word": "3x", "flag": true,
        "list": [1, 2], "map": {"a": null}, "big": 5000000000, "name": "Zoя"})"_json);
}

TEST(SecretStore, KeepsTokensEncryptedAndPrivate)
{
    InEarlierRun([] {
        secrets::Set("token", "open-sesame");
        secrets::Set("old", "x");
        secrets::Delete("old");
    });

    // Read in another process than the one that stored it, so the key has to come from the disk.
    EXPECT_EQ(secrets::Get("token"), "open-sesame");
    EXPECT_FALSE(secrets::Has("old"));
    // Covers whatever the store left, its key file included: none may show the token, and each
    // must be readable and writable by the owner alone.
    for (const auto& entry : fs::directory_iterator(files::DataFolder())) {
        EXPECT_THAT(*files::Read(entry.path()), Not(HasSubstr("open-sesame")));
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST(SecretStore, ATamperedFileIsSetAside)
{
    InEarlierRun([] { secrets::Set("token", "open-sesame"); });
    const fs::path file = files::DataFolder() / "secrets.bin";
    std::string bytes = *files::Read(file);
    // A record ends with the encrypted bytes, so this flips one bit of them, and the GCM tag no
    // longer matches.
    bytes[bytes.size() - 4] ^= 1;
    ASSERT_TRUE(files::Replace(file, bytes));

    EXPECT_EQ(secrets::Get("token"), "");
    EXPECT_TRUE(files::IsFile(files::DataFolder() / "secrets.bin.damaged"));
}

/// Encrypts `plain` as the store does, with the key that it keeps.
std::string SealWithStoredKey(std::string_view plain)
{
    std::string key = *files::Read(files::DataFolder() / "secrets.key");
    // A record is a 12-byte nonce, a 16-byte tag and then the encrypted text, which starts at byte
    // 28. A plain text of 16 bytes gives a record of 44.
    std::string record(12 + 16 + plain.size(), '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(record.data());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    int size = 0;
    // A new nonce for each record, because GCM must not use one twice with the same key.
    EXPECT_EQ(RAND_bytes(bytes, 12), 1);
    EXPECT_EQ(EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.data()), bytes),
              1);
    // GCM gives as many bytes as it takes, so the text fits the rest of the record exactly.
    EXPECT_EQ(EVP_EncryptUpdate(cipher.get(), bytes + 28, &size, reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())),
              1);
    // Adds no bytes in GCM, but it completes the tag, which can be fetched only after this call.
    EXPECT_EQ(EVP_EncryptFinal_ex(cipher.get(), bytes + 28 + size, &size), 1);
    EXPECT_EQ(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, 16, bytes + 12), 1);
    return record;
}

TEST(SecretStore, ARecordThatDecryptsButDoesNotParseIsSetAside)
{
    InEarlierRun([] { (void)secrets::Set("token", "open-sesame"); });
    // The first text breaks off in the middle of a string; the second is whole JSON, but a list
    // where the store needs names with values.
    for (const std::string_view plain : {"{\"token\": \"open-", "[\"token\"]"}) {
        const std::string record = SealWithStoredKey(plain);
        ASSERT_TRUE(files::Replace(files::DataFolder() / "secrets.bin", record));
        // Damage is not a read error: CouldNotRead must stay false, as the bytes were read and
        // decrypted.
        EXPECT_EXIT(std::_Exit(secrets::Get("token").empty() && !secrets::CouldNotRead() ? 0 : 1),
                    testing::ExitedWithCode(0), "");
        EXPECT_EQ(*files::Read(files::DataFolder() / "secrets.bin.damaged"), record) << plain;
        // Frees the name, so the next round's check cannot meet this record.
        ASSERT_TRUE(files::Delete(files::DataFolder() / "secrets.bin.damaged"));
    }
}

TEST(SecretStore, AKeyThatCannotBeReadIsNeverReplacedNorItsTokensSetAside)
{
    InEarlierRun([] { (void)secrets::Set("token", "open-sesame"); });
    const fs::path keyFile = files::DataFolder() / "secrets.key";
    const std::string key = *files::Read(keyFile);

    // The key file is the first that the store reads.
    for (const int error : {EIO, EMFILE}) {
        // Three faults use up the three tries for the key, and later reads would succeed. The
        // change must still be refused, so the store has to remember that its key was not read.
        EXPECT_EXIT(
            {
                files::InjectFault({.count = 3, .error = error, .only = files::Operation::Read});
                const bool unread = secrets::CouldNotRead() && secrets::Get("token").empty();
                std::_Exit(unread && secrets::Set("token", "new") == files::Outcome::NotDone ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        // A new key in its place would leave the stored tokens impossible to decrypt.
        EXPECT_EQ(*files::Read(keyFile), key) << std::strerror(error);
        EXPECT_FALSE(files::Exists(files::DataFolder() / "secrets.bin.damaged"));
    }
    EXPECT_EQ(secrets::Get("token"), "open-sesame");
}

TEST(SecretStore, AChangeWhoseFileStandsButWhoseFolderFlushFailedIsKept)
{
    ASSERT_EQ(secrets::Set("token", "old"), files::Outcome::Durable);
    // Only flushes are counted here: the first is the draft's and the second the folder's, after
    // the rename.
    files::InjectFault({.first = 2, .error = EIO, .only = files::Operation::Flush});
    EXPECT_EQ(secrets::Set("token", "new"), files::Outcome::MaybeNotDurable);
    files::InjectFault({.count = 0});
    EXPECT_EQ(secrets::Get("token"), "new");
    // A later change writes the whole store again, and it must carry "new" along, not the value
    // from before.
    ASSERT_EQ(secrets::Set("other", "x"), files::Outcome::Durable);
    EXPECT_EXIT(std::_Exit(secrets::Get("token") == "new" ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Resources, AreFoundWithoutTheirExtensionAndMissedByTheirPath)
{
    EXPECT_EQ(resources::Find("Configs/CREDITS")->filename(), "CREDITS.txt");
    EXPECT_THAT(resources::LoadBytes("Configs/nothing").error().message, HasSubstr("Configs/nothing"));
    // A path that climbs with `..` finds nothing, although `Configs/CREDITS` is found above.
    EXPECT_FALSE(resources::Find("../assets/Configs/CREDITS"));
}

} // namespace
} // namespace zarnok
