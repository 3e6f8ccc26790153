#pragma once

#include "platform/graphics/Texture.h"

#include <string_view>

namespace zarnok {

/// A handle to a picture that an image can show: a resource, or a texture made at run time. Cheap to copy.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// An SVG or PNG resource, shared by all who name it. A missing one is reported by its path and gives no sprite.
    static Sprite Load(std::string_view path);
    /// Reads it anew, so that it is freed with the last copy of the result.
    static Sprite LoadUnshared(std::string_view path);

    /// The same picture as a nine-slice: a rim this wide, in the picture's own units, keeps its size.
    Sprite Sliced(float border) const;

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Empty for a sprite made from a texture.
    std::string_view Path() const;
    Vec2 NativeSize() const;
    float Border() const { return _border; }

    /// The texture to show at `pixels` on the screen. An SVG is rasterised once for each size.
    const Texture* TextureFor(Vec2 pixels, bool greyscale = false) const;

private:
    struct Source;

    std::shared_ptr<Source> _source;
    float _border = 0;
};

} // namespace zarnok
