#pragma once

#include "platform/ui/Element.h"

namespace zarnok::ui {

enum class Align { Start, Center, End, Stretch };

/// Tells the layout group above how to treat this object.
class LayoutElement final : public Component {
public:
    /// Unset, the content decides.
    std::optional<float> width;
    std::optional<float> height;
    /// Its share of the room left over along the group's direction. Growing siblings in a row start from nothing, so
    /// equal shares make equal widths.
    float grow = 0;
    /// The object places itself by its anchors.
    bool ignoreLayout = false;
};

Extent WidthOf(const Object& object, float canvasScale);
Extent HeightOf(const Object& object, float width, float canvasScale);

/// Lines up the active children: a row from the left, or a column from the top.
class LayoutGroup final : public Element {
public:
    enum class Direction { Row, Column };

    explicit LayoutGroup(Direction lineUp) : direction(lineUp) {}

    Direction direction;
    Insets padding;
    float spacing = 0;
    /// Where the children stand when room is left over.
    Align along = Align::Center;
    /// A child of a set size is centred, not stretched.
    Align across = Align::Stretch;

    Extent MeasureWidth(float canvasScale) override;
    Extent MeasureHeight(float width, float canvasScale) override;
    void Arrange(Vec2 size, float canvasScale) override;

private:
    struct Slot {
        Object* child;
        const LayoutElement* hints;
        Vec2 size;
        float give = 0;
    };

    void GatherSlots();
    float Gaps() const { return _slots.empty() ? 0 : spacing * static_cast<float>(_slots.size() - 1); }
    float Share(float room, float Vec2::* axis);
    void SetWidths(float width, float canvasScale);

    std::vector<Slot> _slots;
};

/// Puts the active children into cells of one size, row by row from the top, centred.
class GridLayoutGroup final : public Element {
public:
    int columns = 1;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Insets padding;

    Extent MeasureWidth(float canvasScale) override;
    Extent MeasureHeight(float width, float canvasScale) override;
    void Arrange(Vec2 size, float canvasScale) override;

private:
    Vec2 ContentSize() const;
};

/// Makes an object outside a layout group as tall as its content, and if asked as wide.
class ContentSizeFitter final : public Element {
public:
    bool fitWidth = false;
    /// When set, the object stays this much smaller than its parent and its content gives way.
    std::optional<Vec2> margin;

    void Fit(float canvasScale) override;
};

} // namespace zarnok::ui
