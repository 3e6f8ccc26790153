#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Texture.h"

namespace zarnok {

/// Draws onto the screen, in screen pixels.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        Color color;
    };

    /// All of a texture, as a part of it.
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    Painter();

    void SetClip(const Rect& clip);
    void Fill(const Rect& area, Color color) const;
    /// `part` is in fractions of the texture, counted from its top-left corner. `degrees` turn clockwise.
    void Draw(const Texture& texture, const Rect& area, Color tint = {}, const Rect& part = kWhole,
              float degrees = 0) const;
    /// The rim is `rimInTexture` pixels of the texture and `rimOnScreen` pixels of the screen.
    void DrawSliced(const Texture& texture, const Rect& area, Color tint, float rimInTexture, float rimOnScreen) const;
    void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c) const;

private:
    Rect _screen;
    Rect _clip;
};

} // namespace zarnok
