#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarnok {

/// A local room's number as the players see it: lower case, without leading zeros.
std::string EncodeBase36(uint32_t value);

/// Either case; a value beyond 32 bits wraps round. Nothing when a character is neither a digit nor a Latin letter.
std::optional<uint32_t> DecodeBase36(std::string_view input);

/// The code for a room number that is written in decimal; empty when the text is no such number.
std::string RoomCodeOf(std::string_view decimalNumber);

} // namespace zarnok
