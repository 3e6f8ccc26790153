#pragma once

#include "platform/graphics/Texture.h"

#include <cstdint>
#include <vector>

namespace zarnok {

class IVideoOutputHandler {
public:
    virtual ~IVideoOutputHandler() = default;

    virtual std::span<std::int32_t> DATA() = 0;
    virtual int HEIGHT() const = 0;
    virtual int WIDTH() const = 0;
    /// Uses the caller's pixels, which must stay alive, without copying them.
    virtual void Link(std::span<std::int32_t> buffer, int width, int height) = 0;
    virtual void Reset() = 0;
    /// Uses new, empty pixels of its own.
    virtual void Resize(int width, int height) = 0;
    virtual void SetBuffer(std::span<const std::int32_t> ibuffer, bool filtered) = 0;
};

/// The older way to show a frame: 32-bit pixels copied into a texture whose sides are powers of two.
class VideoOutputHandler final : public IVideoOutputHandler {
public:
    static constexpr int TEXTURE_PIXEL_SIZE = 4;

    std::span<std::int32_t> DATA() override { return _IMG; }
    int HEIGHT() const override { return _HEIGHT; }
    int WIDTH() const override { return _WIDTH; }
    std::span<const std::byte> BUFFER() const { return _BUFFER; }

    void Link(std::span<std::int32_t> buffer, int width, int height) override;
    void Resize(int width, int height) override;
    void Reset() override {}
    void SetBuffer(std::span<const std::int32_t>, bool) override {}

    /// Fills the texture's last rows, from the left. Refuses a texture of another size than the buffer's, and an image
    /// with fewer pixels than its size says.
    bool UpdateTexture(Texture& texture);

private:
    int _WIDTH = 0;
    int _HEIGHT = 0;
    std::span<std::int32_t> _IMG;
    std::vector<std::int32_t> _ownImage;
    std::vector<std::byte> _BUFFER;
};

} // namespace zarnok
