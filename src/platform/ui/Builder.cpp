/*
 * Builds a layout by writing to an object's transform and to the layout components on it, then
 * handing back the same cursor so that calls chain. Settings of one kind share one component,
 * which is added on first need and changed by later calls. Where two calls set the same value, the
 * later one wins.
 */
#include "platform/ui/Builder.h"

#include "platform/scene/World.h"

namespace zarnok::ui {

Builder Builder::RootCanvas(std::string name, int sortingOrder)
{
    const Builder root = World::CreateRoot(std::move(name));
    root.Add<Canvas>(sortingOrder);
    return root;
}

Builder Builder::Stretch(Insets insets) const
{
    return Anchors(kBottomLeft, kTopRight, insets);
}

Builder Builder::Pin(Vec2 anchor, Vec2 offset) const
{
    _object->transform.Pin(anchor, offset);
    return *this;
}

Builder Builder::Anchors(Vec2 min, Vec2 max, Insets insets) const
{
    // The insets go first, so that `min` and `max` stand whatever anchors `Stretch` sets.
    _object->transform.Stretch(insets);
    _object->transform.anchorMin = min;
    _object->transform.anchorMax = max;
    return *this;
}

Builder Builder::FitHeight() const
{
    // A fitter that is already there keeps its `fitWidth`, so this does not undo an earlier
    // `FitContent`.
    GetOrAdd<ContentSizeFitter>();
    return *this;
}

Builder Builder::FitContent() const
{
    GetOrAdd<ContentSizeFitter>().fitWidth = true;
    return *this;
}

Builder Builder::Width(float width) const
{
    // Written twice: the layout element speaks to a row or column, the transform holds the size
    // where no line sets it.
    GetOrAdd<LayoutElement>().width = _object->transform.sizeDelta.x = width;
    return *this;
}

Builder Builder::Height(float height) const
{
    GetOrAdd<LayoutElement>().height = _object->transform.sizeDelta.y = height;
    return *this;
}

Builder Builder::Hidden() const
{
    _object->SetActive(false);
    return *this;
}

Builder Builder::Grow(float share) const
{
    GetOrAdd<LayoutElement>().grow = share;
    return *this;
}

Builder Builder::Floating() const
{
    GetOrAdd<LayoutElement>().ignoreLayout = true;
    return *this;
}

Builder Builder::Row(float spacing, Insets padding) const
{
    return LineUp(LayoutGroup::Direction::Row, spacing, padding);
}

Builder Builder::Column(float spacing, Insets padding) const
{
    return LineUp(LayoutGroup::Direction::Column, spacing, padding);
}

Builder Builder::Aligned(Align along, Align across) const
{
    // `Column` counts only if there is no group yet; after `Row`, the group found stays a row.
    auto& group = GetOrAdd<LayoutGroup>(LayoutGroup::Direction::Column);
    group.along = along;
    group.across = across;
    return *this;
}

Builder Builder::Grid(int columns, Vec2 cellSize, Vec2 spacing) const
{
    auto& grid = GetOrAdd<GridLayoutGroup>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    return *this;
}

Builder Builder::LineUp(LayoutGroup::Direction direction, float spacing, Insets padding) const
{
    auto& group = GetOrAdd<LayoutGroup>(direction);
    // Set again because a group that was already there never saw the constructor's argument.
    group.direction = direction;
    group.spacing = spacing;
    group.padding = padding;
    return *this;
}

} // namespace zarnok::ui
