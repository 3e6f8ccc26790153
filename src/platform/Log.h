#pragma once

#include <fmt/format.h>

#include <cstdio>

namespace zarnok {

/// Writes one line to the standard error stream. Safe from any thread. Never pass it a secret.
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args)
{
    std::fputs(("zarnok: " + fmt::format(format, std::forward<Args>(args)...) + "\n").c_str(), stderr);
}

} // namespace zarnok
