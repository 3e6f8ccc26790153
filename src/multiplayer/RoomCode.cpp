/*
 * Converts room numbers to base-36 codes and back, with one alphabet for both directions.
 */
#include "multiplayer/RoomCode.h"

#include "platform/codec/Strings.h"

namespace zarnok {

constexpr std::string_view CharList = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr uint32_t kBase = CharList.size();

std::string EncodeBase36(uint32_t value)
{
    // The recursion puts the higher digits first: 36 gives "10", and 0 still gives "0".
    return (value < kBase ? "" : EncodeBase36(value / kBase)) + CharList[value % kBase];
}

std::optional<uint32_t> DecodeBase36(std::string_view input)
{
    uint32_t value = 0;
    for (const char character : strings::ToLower(input)) {
        const size_t digit = CharList.find(character);
        if (digit == std::string_view::npos)
            return std::nullopt;
        value = value * kBase + static_cast<uint32_t>(digit);
    }
    return value;
}

std::string RoomCodeOf(std::string_view decimalNumber)
{
    const auto number = strings::ParseInt64(decimalNumber);
    // Checked before the cast, so a negative or too large number gives an empty text, not a
    // wrapped code.
    return number && std::in_range<uint32_t>(*number) ? EncodeBase36(static_cast<uint32_t>(*number)) : "";
}

} // namespace zarnok
