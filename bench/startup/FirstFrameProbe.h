#pragma once

namespace zarnok::bench {

/// The exit status of a program that the probe has ended.
inline constexpr int kFirstFrameStatus = 42;

} // namespace zarnok::bench
