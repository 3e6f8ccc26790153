#pragma once

#include <array>
#include <cstdint>

namespace zarnok::console {

/// Where the game keeps what a host may want to see or change. All are 16-bit words unless noted.
namespace address {

constexpr std::uint32_t kPhase = 0xFFFC02;
constexpr std::uint32_t kFrame = 0xFFFC04;      // 32 bits: frames run since the boot
constexpr std::uint32_t kDifficulty = 0xFFFD04; // 2 easy, 4 normal, 6 hard

// Player 1's words; see `Of` for player 2's.
constexpr std::uint32_t kCharacter = 0xFFEF0C; // 0, 2, 4 or 6
constexpr std::uint32_t kLives = 0xFFEF82;
constexpr std::uint32_t kScore = 0xFFEF96; // 32 bits: packed decimal digits of 100 times the points

// Reports: the game writes these and never reads them.
constexpr std::uint32_t kKeys = 0xFFEF00; // bit n is byte n of the key buffer
constexpr std::uint32_t kX = 0xFFEF10;
constexpr std::uint32_t kDepth = 0xFFEF12;
constexpr std::uint32_t kLastMove = 0xFFEF14; // the `Action` of the latest attack or jump

constexpr std::uint32_t Of(int player, std::uint32_t address)
{
    return address + 0x100 * player;
}

} // namespace address

/// 8 KiB of big-endian work RAM, mirrored over the whole address space.
struct Memory {
    std::array<std::uint8_t, 0x2000> bytes{};

    std::uint32_t Read(std::uint32_t address, int size = 2) const
    {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | bytes[(address + i) % bytes.size()];
        return value;
    }

    void Write(std::uint32_t address, std::uint32_t value, int size = 2)
    {
        for (int i = size - 1; i >= 0; --i, value >>= 8)
            bytes[(address + i) % bytes.size()] = static_cast<std::uint8_t>(value);
    }
};

constexpr std::uint32_t FromPackedDecimal(std::uint32_t digits)
{
    return digits == 0 ? 0 : FromPackedDecimal(digits >> 4) * 10 + (digits & 0xF);
}

constexpr std::uint32_t ToPackedDecimal(std::uint32_t number)
{
    return number == 0 ? 0 : ToPackedDecimal(number / 10) << 4 | number % 10;
}

} // namespace zarnok::console
