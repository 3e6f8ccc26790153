#pragma once

#include "platform/ui/Element.h"

#include <span>

namespace zarnok::ui {

/// The outermost canvas of a tree covers the screen and sets the size of a unit. One inside another only gives its
/// part of the tree a sorting order of its own.
class Canvas final : public Element {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}

    /// Higher orders draw, and take touches, in front of lower ones.
    int sortingOrder;
    Vec2 referenceResolution{1280, 720};
    /// 0 scales with the screen's width, 1 with its height. Unset, all of the reference resolution always fits.
    std::optional<float> matchWidthOrHeight;

    float ScaleFactor() const;
    void Fit(float canvasScale) override;
    void Affect(View& view) const override;

private:
    void Awake() override { Fit(1); }
    bool IsOutermost() const { return !object().Parent() || !object().Parent()->GetInParents<Canvas>(); }
};

/// Fades, or takes out of use, a whole part of the tree.
class CanvasGroup final : public Element {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Affect(View& view) const override;
};

/// Nothing of this object or below it shows, or takes touches, outside its rectangle.
class RectMask final : public Element {
public:
    void Affect(View& view) const override { view.clip = view.clip.Intersect(view.Area()); }
};

struct Shown {
    Element* element;
    View view;
    int sequence;
};

/// Lays out every canvas now. The frame loop does so before it draws; call it to read a size that has just changed.
void UpdateLayout();
/// The elements on screen, back to front. Valid until the next call.
std::span<const Shown> ShownElements();
/// The front-most object that takes a touch at this screen point.
Object* Raycast(Vec2 point);
void DrawCanvases();

} // namespace zarnok::ui
