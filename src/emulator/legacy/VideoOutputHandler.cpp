/*
 * Pads a 32-bit image to sides that are powers of two and uploads it to a texture. Link or Resize
 * comes first, because they set the image, the sizes and the buffer that UpdateTexture works with.
 */
#include "emulator/legacy/VideoOutputHandler.h"

#include <algorithm>
#include <bit>

namespace zarnok {
namespace {

std::size_t NextPowerOfTwo(std::size_t value)
{
    // Zero is handled apart because std::bit_ceil(0) is 1, which would give an empty image a side.
    return value == 0 ? 0 : std::bit_ceil(value);
}

} // namespace

void VideoOutputHandler::Link(std::span<std::int32_t> buffer, int width, int height)
{
    _IMG = buffer;
    _WIDTH = std::max(width, 0);
    _HEIGHT = std::max(height, 0);
    _BUFFER.assign(NextPowerOfTwo(_WIDTH) * NextPowerOfTwo(_HEIGHT) * TEXTURE_PIXEL_SIZE, {});
}

void VideoOutputHandler::Resize(int width, int height)
{
    // The pixels are allocated before linking, since a later reallocation would leave the linked
    // span dangling.
    _ownImage.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    Link(_ownImage, width, height);
}

bool VideoOutputHandler::UpdateTexture(Texture& texture)
{
    const std::size_t width = _WIDTH, height = _HEIGHT;
    const std::size_t textureWidth = texture.Width(), textureHeight = texture.Height();
    if (textureWidth != NextPowerOfTwo(width) || textureHeight != NextPowerOfTwo(height) ||
        _IMG.size() < width * height)
        return false;

    // A 320 x 240 image needs a 512 x 256 texture: its row 0 lands in texture row 16, and the 192
    // columns on the right stay zero.
    for (std::size_t row = 0; row < height; ++row)
        std::ranges::copy(std::as_bytes(_IMG.subspan(row * width, width)),
                          _BUFFER.data() + (textureHeight - height + row) * textureWidth * TEXTURE_PIXEL_SIZE);
    return texture.Upload(_BUFFER);
}

} // namespace zarnok
