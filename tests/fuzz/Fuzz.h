#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace zarnok {

/// Each target defines this, and `Check`s what must hold for any input.
void Fuzz(std::string_view input);

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace zarnok
