#pragma once

#include "platform/storage/CrashPoints.h"

#include <cerrno>
#include <optional>

/// For tests: makes the file operations that are counted for crash points fail, as a full or failing disk would.
namespace zarnok::files {

struct Fault {
    /// Counted from the next operation on, 1 being the next.
    long first = 1;
    /// -1 for all from the first on, as a disk that has filled up.
    long count = 1;
    int error = ENOSPC;
    /// Only operations of this kind are counted and failed, when given. Reads are counted only when asked for here.
    std::optional<Operation> only;
};

/// Replaces the fault given before. `Fault{.count = 0}` ends it.
void InjectFault(Fault fault);

/// The error to fail this operation with, or 0. Off, a call costs one test of a flag.
int InjectedError(Operation operation);

} // namespace zarnok::files
