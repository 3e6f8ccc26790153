#pragma once

#include <cstdint>

namespace zarnok {

/// One repeatable sequence for the whole process. For one thread.
class MyRandom {
public:
    /// Changes the factors but keeps the state, so the same seed does not restart the sequence.
    static void SetSeed(std::int32_t seed);

    /// From `begin` up to, but not including, `end`.
    static std::int32_t Range(std::int32_t begin, std::int32_t end);
    static float Range(float begin, float end);
    /// From 0 to 0.9999.
    static float Value01();

private:
    static std::int64_t _NextValue();

    static inline std::int64_t mEvenFactor = 0;
    static inline std::int64_t mOddFactor = 0;
    static inline std::int64_t mFirstValue = 0;
    static inline std::int64_t mCurValue = 0;
    static inline std::int64_t mCount = 0;
};

} // namespace zarnok
