#pragma once

#include "platform/graphics/Pixels.h"
#include "platform/scene/Geometry.h"

#include <memory>
#include <span>

struct SDL_Texture;

namespace zarnok {

/// A picture that can be drawn, for the main thread. Its rows come top first. Without a window it only has a size.
class Texture {
public:
    enum class Format { Rgb, Rgba };
    enum class Sampling { Point, Bilinear };

    /// Black, or transparent, until the first `Upload`.
    Texture(int width, int height, Format format);
    explicit Texture(const Pixels& pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    /// Replaces the whole picture. Any other number of bytes than it holds is refused.
    bool Upload(std::span<const std::byte> bytes);

    Sampling GetSampling() const { return _sampling; }
    void SetSampling(Sampling sampling);

private:
    friend class Painter;

    int Pitch() const { return _width * (_format == Format::Rgb ? 3 : 4); }
    void Create(int access);

    int _width;
    int _height;
    Format _format;
    Sampling _sampling = Sampling::Bilinear;
    SDL_Texture* _texture = nullptr;
};

} // namespace zarnok
