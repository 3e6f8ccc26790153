#pragma once

#include <filesystem>

/// Counts the file operations of the process, and ends it before one of them, to show what a kill there leaves.
///
/// Off unless the environment, read once, asks for it:
/// - `ZARNOK_CRASH_TRACE=FILE` appends a line "N operation path" to FILE for each operation;
/// - `ZARNOK_CRASH_AT=N` ends the process with SIGKILL right before the Nth, N counted from 1;
/// - `ZARNOK_CRASH_FAIL_AT=N` fails the Nth with EIO instead, as a failing disk would, and goes on;
/// - `ZARNOK_CRASH_POWER_CUT=FOLDER` writes to FOLDER what a power cut would leave of the data folder that
///   `ZARNOK_DATA_DIR` names (PowerCut.h): right before that kill, or else when the process ends.
/// Off, a call costs one test of a flag.
namespace zarnok::files {

enum class Operation {
    Create,
    Write,
    Flush,
    Rename,
    Unlink,
    /// Only failed, never counted: a kill before a read leaves what one before the next write does.
    Read,
};

bool CountingOperations();
/// Right before an operation. The error to fail it with, or 0 to go on.
int CrashPoint(Operation operation, const std::filesystem::path& path);

/// Whether the operation that `ZARNOK_CRASH_FAIL_AT` names has failed yet.
bool FailedAsAsked();

/// Right after an fsync of the path succeeded: only now does a power cut keep what it covered. It is no operation.
void Flushed(const std::filesystem::path& path);

/// Notes in the trace, as "confirmed PATH", that what the file holds is now reported as done, so that a check can see
/// it was flushed first. It is no operation: nothing is counted or killed at.
void Confirmed(const std::filesystem::path& path);

/// Notes in the trace, as "not-durable PATH", that the file was renamed into place but its folder's flush failed, so
/// that a check holds what the player was told of it to outlast a kill, and not a power cut.
void NotDurable(const std::filesystem::path& path);

} // namespace zarnok::files

/// The same for code that cannot link to this, such as a library opened at run time: it finds this name with
/// `dlsym(RTLD_DEFAULT, ...)`. `operation` is "create", "write", "flush", "rename" or "unlink". A result other than 0
/// is the error to fail the operation with.
extern "C" int zarnok_crash_point(const char* operation, const char* path);
/// After each fsync that succeeded.
extern "C" void zarnok_flushed(const char* path);
