#pragma once

#include "platform/Result.h"

/// One process to a data folder: two that share one would each undo what the other writes.
namespace zarnok::files {

/// Takes the data folder for this process, until it ends, before anything reads or repairs it. False, having written
/// nothing there, while another process holds it.
Result<bool> LockDataFolder();

} // namespace zarnok::files
