#pragma once

#include "platform/graphics/Pixels.h"

namespace zarnok::gif {

// A small file can describe a huge animation, so these bound what one may unpack to.
inline constexpr int kMaxSide = 1024;
inline constexpr std::size_t kMaxFrames = 300;
inline constexpr std::size_t kMaxTotalBytes = 64 << 20;

struct Frame {
    /// The whole picture as it shows, with what earlier frames left behind.
    Pixels picture;
    /// In seconds.
    float delay = 0;
};

/// At least one frame, or an error. Safe from any thread.
Result<std::vector<Frame>> Decode(std::string_view bytes);

} // namespace zarnok::gif
