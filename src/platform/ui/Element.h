#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/Component.h"

#include <optional>

namespace zarnok {
class Painter;
}

namespace zarnok::ui {

/// What an object hands down to everything below it.
struct Inherited {
    Color tint;
    Rect clip;
    int sortingOrder = 0;
    bool blocksRaycasts = true;
    bool interactable = true;
    /// Screen pixels for each canvas unit.
    float canvasScale = 1;
};

/// Where and how an element appears in this frame.
struct View : Inherited {
    Object::Placement placement;

    Rect Area() const { return placement.OnScreen(); }
    /// The pixels for each unit at which to rasterise. It ignores shrinking, so an animation does not redo the work.
    float RasterScale() const
    {
        return canvasScale * std::max(1.0f, std::ceil(placement.scale.x / canvasScale * 4 - 0.3f) / 4);
    }
};

/// How long something wants to be along one axis, and how far it can give way.
struct Extent {
    float min = 0;
    float preferred = 0;
};

/// A component that takes part in layout, drawing or hit testing. It needs a `Canvas` at or above its object.
class Element : public Component {
public:
    /// Touches inside the object's rectangle stop here, and go to the nearest handler at or above it.
    bool raycastTarget = false;

    virtual Extent MeasureWidth(float /*canvasScale*/) { return {}; }
    virtual Extent MeasureHeight(float /*width*/, float /*canvasScale*/) { return {}; }
    /// Sizes the object itself; runs before `Arrange`.
    virtual void Fit(float /*canvasScale*/) {}
    /// Places the children.
    virtual void Arrange(Vec2 /*size*/, float /*canvasScale*/) {}
    virtual void Affect(View& /*view*/) const {}
    virtual void Draw(Painter& /*painter*/, const View& /*view*/) {}
};

/// Takes touches and shows nothing.
class HitArea final : public Element {
public:
    HitArea() { raycastTarget = true; }
};

/// Calls `visit` for each enabled element of the object.
template <class Visit>
void ForEachElement(const Object& object, Visit visit)
{
    for (const auto& component : object.Components())
        if (auto* element = dynamic_cast<Element*>(component.get()); element && element->IsEnabled())
            visit(*element);
}

} // namespace zarnok::ui
