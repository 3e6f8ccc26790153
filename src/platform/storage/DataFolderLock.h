#pragma once

/// One process to a data folder: two that share one would each undo what the other writes.
namespace zarnok::files {

/// What taking the data folder found.
struct FolderLock {
    enum class Outcome {
        /// This process alone has it.
        Held,
        /// Another process has it. Nothing was written there.
        InUse,
        /// Its file system cannot lock it (`error`). It may be used, but nothing keeps a second process off it.
        Unguarded,
        /// It cannot be made or opened (`error`).
        Unusable,
    };
    Outcome outcome = Outcome::Unusable;
    /// The system's answer, as errno, when unguarded or unusable.
    int error = 0;
    /// When it may be used: 0, or why nothing can be written there (EROFS for a disk that became read-only).
    int writeError = 0;

    bool MayBeUsed() const { return outcome == Outcome::Held || outcome == Outcome::Unguarded; }
};

/// Takes the data folder, making it when it is missing, for this process until it ends, before anything reads or
/// repairs it. The lock is on the folder itself, so no entry within it can stand in for the lock or take it away, and
/// a read-only disk locks too. Once it may be used, a later call gives what the first one found.
FolderLock LockDataFolder();

/// The data folder, open for reading for the life of the process once it may be used; else -1. Every path beneath the
/// data folder is resolved from it.
int DataFolderDescriptor();

/// Why nothing can be written in the data folder now, as errno, or 0 (also before it is held). A disk may turn
/// read-only after the start; a fault that tests inject into creating files counts too.
int DataFolderWriteError();

/// Whether this process holds the data folder's lock, taking it when it is free, so that what another process left
/// there is no write that goes on now.
bool OwnsDataFolder();

} // namespace zarnok::files
