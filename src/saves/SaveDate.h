#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarnok {

/// Reads "dd/MM/yyyy HH:mm:ss" as UTC and gives milliseconds since 1970.
std::optional<std::int64_t> ParseSaveDate(std::string_view text);

/// Writes milliseconds since 1970 as "dd/MM/yyyy HH:mm:ss" in the device's time zone.
std::string FormatLocalSaveDate(std::int64_t unixTime);

} // namespace zarnok
