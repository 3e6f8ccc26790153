#pragma once

#include "platform/Result.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace zarnok {

/// An unsigned value read and written by bits and fields. Bit 0 is the lowest; a field includes both its ends.
template <class T>
class MyBitSet {
public:
    static constexpr int NUM_BIT = std::numeric_limits<T>::digits;

    T Value = 0;

    void Reset() { Value = 0; }

    Status SetValueOfBit(std::uint8_t index, bool value)
    {
        if (index >= NUM_BIT)
            return Fail("Index out of range.");
        Store(index, 1, value ? 1 : 0);
        return Ok;
    }

    Result<bool> GetValueOfBit(std::uint8_t index) const
    {
        if (index >= NUM_BIT)
            return Fail("Index out of range.");
        return ((Value >> index) & 1) != 0;
    }

    /// A field holds 2 to `NUM_BIT` - 1 bits. A failure changes nothing.
    Status SetValueOfBits(std::uint8_t fromIndex, std::uint8_t toIndex, T value)
    {
        const auto count = static_cast<std::uint8_t>(toIndex - fromIndex + 1);
        if (count <= 1)
            return Fail("Number of bits less than or equals 1");
        if (count >= NUM_BIT)
            return Fail(fmt::format("Number of bits greater than or equals {}", NUM_BIT));
        if (value > _GetMaxValue(count))
            return Fail("Value out of range.");
        if (fromIndex >= NUM_BIT || toIndex >= NUM_BIT)
            return Fail("Index out of range.");
        Store(fromIndex, count, value);
        return Ok;
    }

    Result<T> GetValueOfBits(std::uint8_t fromIndex, std::uint8_t toIndex) const
    {
        if (fromIndex >= toIndex)
            return Fail("fromIndex greater than or equals toIndex");
        if (toIndex >= NUM_BIT)
            return Fail("Index out of range.");
        return static_cast<T>((Value >> fromIndex) & _GetMaxValue(toIndex - fromIndex + 1));
    }

private:
    static std::uint64_t _GetMaxValue(int numBits) { return (std::uint64_t{1} << numBits) - 1; }
    static Error Fail(std::string_view why) { return {fmt::format("[MyBitSet{}] {}", NUM_BIT, why)}; }

    void Store(int from, int count, std::uint64_t field)
    {
        Value = static_cast<T>((Value & ~(_GetMaxValue(count) << from)) | (field << from));
    }
};

using MyBitSet8 = MyBitSet<std::uint8_t>;
using MyBitSet16 = MyBitSet<std::uint16_t>;
using MyBitSet32 = MyBitSet<std::uint32_t>;

} // namespace zarnok
