#pragma once

namespace zarnok {

/// From now on, for the rest of the process, the kernel answers the system call `number` with `error` and does
/// nothing, as a kernel or a file system without it would. Only for a test's child process: it cannot be undone.
/// False when the kernel does not allow it.
[[nodiscard]] bool FailSystemCall(long number, int error);

} // namespace zarnok
