/*
 * Passes the bytes from libFuzzer to the target's own `Fuzz`.
 */
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zarnok::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
