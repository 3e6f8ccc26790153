#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace zarnok {

struct VideoFrame {
    static constexpr int kBytesPerPixel = 3;

    int width = 0;
    int height = 0;
    /// When it is due, in seconds from the start.
    double time = 0;
    /// Longer than the picture, as the converter writes in whole blocks.
    std::vector<std::uint8_t> rgb;

    /// Top row first.
    std::span<const std::byte> Picture() const
    {
        return std::as_bytes(std::span(rgb)).first(width * height * kBytesPerPixel);
    }
};

/// Reads the pictures of a video file in order. Every call blocks.
class VideoDecoder {
public:
    static Result<VideoDecoder> Open(const std::filesystem::path& file);
    VideoDecoder(VideoDecoder&&) noexcept;
    ~VideoDecoder();

    /// In seconds.
    double Duration() const;
    /// Fills `frame`, reusing its memory. False at the end, and where the file is damaged.
    bool Read(VideoFrame& frame);
    bool Rewind();

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace zarnok
