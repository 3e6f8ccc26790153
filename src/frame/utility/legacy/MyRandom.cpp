#include "frame/utility/legacy/MyRandom.h"

#include <cmath>
#include <cstdlib>

namespace zarnok {
namespace {

constexpr std::int64_t kModulus = 2147483647;

/// The sequence is defined in 32-bit arithmetic that wraps.
std::int64_t Wrap(std::int64_t value)
{
    return static_cast<std::int32_t>(value);
}

} // namespace

void MyRandom::SetSeed(std::int32_t seed)
{
    const std::int64_t s = Wrap(std::abs(std::int64_t{seed}) + 1);
    mEvenFactor = Wrap(2 * s + 2);
    mOddFactor = Wrap(3 * s) / 2 + 1;
    mFirstValue = _NextValue();
}

std::int32_t MyRandom::Range(std::int32_t begin, std::int32_t end)
{
    const std::int64_t span = begin == end ? 1 : Wrap(std::int64_t{end} - begin);
    return static_cast<std::int32_t>(begin + _NextValue() % span);
}

float MyRandom::Range(float begin, float end)
{
    if (end - begin <= 1) {
        const float fraction = Value01();
        return begin == end ? begin : begin + std::fmod(fraction, end - begin);
    }
    const auto whole = Range(static_cast<std::int32_t>(begin), static_cast<std::int32_t>(end - 1));
    return static_cast<float>(whole) + Value01();
}

float MyRandom::Value01()
{
    return static_cast<float>(_NextValue() % 10000) / 10000;
}

std::int64_t MyRandom::_NextValue()
{
    mCurValue = (mEvenFactor + mOddFactor * mCurValue + mCount++) % kModulus;
    if (mCurValue == mFirstValue) {
        mCurValue = (mCurValue + mCount) % kModulus;
        mCount = 0;
    }
    return mCurValue;
}

} // namespace zarnok
