#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarnok::crash {

/// Reads a crash trace ("N operation PATH", "killed before N ...", "failed N ...", "flushed PATH", "confirmed PATH")
/// and says, one a line, of each confirmed file that a power cut could still take: a confirmation must come after a
/// flush of the file and a flush of its folder that succeeded, both made after the file's last write, create or
/// rename. Nothing when all hold.
std::vector<std::string> UnflushedConfirmations(std::string_view trace);

} // namespace zarnok::crash
