#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace zarnok {

/// Lets the player drag a panel about inside an area. The panel is anchored to the area's centre.
class CustomControlItem final : public Component, public ui::DragHandler {
public:
    enum class ItemAnchor { BottomLeft, BottomRight };

    ItemAnchor anchored = ItemAnchor::BottomLeft;
    Ref<Object> panelRect;
    Ref<Object> referenceAreaRect;

    /// The panel's place in fractions of the area, from the anchored corner.
    Vec2 CalculateRatio() const;
    /// Notes the present place as the default, then moves to `ratio` unless both its components are infinity.
    void InitPosition(Vec2 ratio);
    Vec2 GetDefaultRatio() const { return defaultRatio; }

    void OnDrag(const ui::PointerEvent& pointer) override;

private:
    Vec2 Direction() const { return {anchored == ItemAnchor::BottomRight ? -1.0f : 1.0f, 1}; }

    Vec2 defaultRatio;
};

} // namespace zarnok
