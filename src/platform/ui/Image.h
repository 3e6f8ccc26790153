#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Element.h"

namespace zarnok::ui {

/// How a graphic is shaded.
struct Material {
    bool greyscale = false;
};

/// An element that shows something in a colour.
class Graphic : public Element {
public:
    Color color;
    /// Null for the plain look.
    const Material* material = nullptr;

    /// A factor on top of the colour's own alpha.
    float RenderedAlpha() const { return _alpha; }
    void SetRenderedAlpha(float alpha) { _alpha = _targetAlpha = alpha; }
    void CrossFadeAlpha(float target, float seconds);

protected:
    void Update() override;
    bool IsGrey() const { return material && material->greyscale; }
    /// `own` as it reaches the screen.
    Color Shade(Color own, const View& view) const;

private:
    float _alpha = 1;
    float _targetAlpha = 1;
    float _fadeSpeed = 0;
};

/// A sprite, or without one a rectangle of plain colour.
class Image : public Graphic {
public:
    enum class Aspect {
        Stretch,
        Fit,  ///< Keeps the proportions inside the rectangle.
        Cover ///< Keeps the proportions and crops what does not fit.
    };

    explicit Image(Sprite picture = {}, Color tint = {}) : sprite(std::move(picture)) { color = tint; }

    Sprite sprite;
    Aspect aspect = Aspect::Stretch;
    /// Clockwise, about the centre.
    float degrees = 0;

    void SetNativeSize();
    void Draw(Painter& painter, const View& view) override;
};

/// A sprite at its own size, centred on its object, as a scene shows a picture that is no widget: the object's
/// rectangle does not size it, and it takes no touches.
class SpriteRenderer final : public Graphic {
public:
    Sprite sprite;

    void Draw(Painter& painter, const View& view) override;
};

/// A part of a texture whose pixels change at run time. Without a texture it shows nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// In fractions of the texture, counted from its first row, which is shown at the top.
    Rect uvRect{{0, 0}, {1, 1}};
    Image::Aspect aspect = Image::Aspect::Stretch;

    void Draw(Painter& painter, const View& view) override;
};

} // namespace zarnok::ui
