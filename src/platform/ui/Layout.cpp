/*
 * Measures objects and places the children of rows, columns and grids. WidthOf and HeightOf ask an
 * object's elements how much room they want, and since a group is an element too, the questions
 * run down through nested groups. Widths are settled before heights, because a child's height can
 * depend on its width. LayoutGroup keeps its working state in `_slots`, which SetWidths rebuilds
 * at the start of MeasureHeight and Arrange.
 */
#include "platform/ui/Layout.h"

namespace zarnok::ui {
namespace {

// For things that share the same room, such as the elements of one object or the children across a
// group's direction. The sum below is for children that follow one another.
Extent Larger(Extent a, Extent b)
{
    return {std::max(a.min, b.min), std::max(a.preferred, b.preferred)};
}

Extent operator+(Extent a, Extent b)
{
    return {a.min + b.min, a.preferred + b.preferred};
}

Extent Fixed(float length)
{
    return {length, length};
}

bool TakesPart(const Object& child)
{
    const auto* hints = child.Get<LayoutElement>();
    return child.IsActive() && !(hints && hints->ignoreLayout);
}

float Offset(Align align, float room)
{
    // Stretch lands on the last case, so a child that was not stretched is centred. Negative room
    // then makes it stick out equally on both sides.
    return align == Align::Start ? 0 : align == Align::End ? room : room / 2;
}

/// `offset` runs right and down from the parent's top-left corner.
void Place(Object& child, Vec2 offset, Vec2 size)
{
    Transform& transform = child.transform;
    transform.anchorMin = transform.anchorMax = {0, 1};
    transform.sizeDelta = size;
    // Positions run upwards and name the pivot, while `offset` runs down to the top edge. An
    // offset of (10, 20) with size (100, 40) and a central pivot gives (60, -40).
    transform.position = Vec2{offset.x, -offset.y - size.y} + size * transform.pivot;
}

} // namespace

Extent WidthOf(const Object& object, float canvasScale)
{
    // A set width replaces the measurement altogether, so the content cannot make the object
    // wider.
    if (const auto* hints = object.Get<LayoutElement>(); hints && hints->width)
        return Fixed(*hints->width);
    Extent extent;
    ForEachElement(object, [&](Element& element) { extent = Larger(extent, element.MeasureWidth(canvasScale)); });
    return extent;
}

Extent HeightOf(const Object& object, float width, float canvasScale)
{
    if (const auto* hints = object.Get<LayoutElement>(); hints && hints->height)
        return Fixed(*hints->height);
    Extent extent;
    ForEachElement(object,
                   [&](Element& element) { extent = Larger(extent, element.MeasureHeight(width, canvasScale)); });
    return extent;
}

void LayoutGroup::GatherSlots()
{
    // Shared by children without hints, so that `hints` is never null in a slot.
    static const LayoutElement kNoHints;
    _slots.clear();
    for (const auto& child : object().Children()) {
        const auto* hints = child->Get<LayoutElement>();
        if (TakesPart(*child))
            _slots.push_back({child.get(), hints ? hints : &kNoHints});
    }
}

/// Grows or shrinks the slots to fill `room`, and returns what is left over.
float LayoutGroup::Share(float room, float Vec2::* axis)
{
    // Gaps counts the slots, so they must have been gathered, and their sizes along `axis` set,
    // before this runs.
    float spare = room - Gaps();
    float growth = 0;
    float give = 0;
    for (const Slot& slot : _slots) {
        spare -= slot.size.*axis;
        growth += slot.hints->grow;
        give += slot.give;
    }
    // With nobody to grow, the sizes stay and the caller uses the rest to align the children.
    if (spare > 0 && growth == 0)
        return spare;
    for (Slot& slot : _slots) {
        if (spare > 0)
            slot.size.*axis += spare * slot.hints->grow / growth;
        else if (give > 0)
            slot.size.*axis -= slot.give * std::min(1.0f, -spare / give);
    }
    return 0;
}

void LayoutGroup::SetWidths(float width, float canvasScale)
{
    GatherSlots();
    const float inner = std::max(0.0f, width - padding.Total().x);
    for (Slot& slot : _slots) {
        const bool fills = direction == Direction::Row ? slot.hints->grow > 0 : across == Align::Stretch;
        if (fills && !slot.hints->width) {
            // A growing child in a row starts from 0 and keeps a `give` of 0, so it gets a share
            // of the spare room and never goes below zero.
            slot.size.x = direction == Direction::Row ? 0 : inner;
            continue;
        }
        const Extent wanted = WidthOf(*slot.child, canvasScale);
        slot.size.x = std::min(wanted.preferred, inner);
        // With 300 preferred, 80 at least and 200 inside, the slot starts at 200 and can give 120.
        slot.give = std::max(0.0f, slot.size.x - wanted.min);
    }
    if (direction == Direction::Row)
        Share(inner, &Vec2::x);
}

Extent LayoutGroup::MeasureWidth(float canvasScale)
{
    GatherSlots();
    Extent total = Fixed(direction == Direction::Row ? Gaps() : 0);
    for (const Slot& slot : _slots) {
        const Extent child = WidthOf(*slot.child, canvasScale);
        total = direction == Direction::Row ? total + child : Larger(total, child);
    }
    return total + Fixed(padding.Total().x);
}

Extent LayoutGroup::MeasureHeight(float width, float canvasScale)
{
    // Also gathers the slots, so it must come before Gaps.
    SetWidths(width, canvasScale);
    Extent total = Fixed(direction == Direction::Column ? Gaps() : 0);
    for (const Slot& slot : _slots) {
        const Extent child = HeightOf(*slot.child, slot.size.x, canvasScale);
        total = direction == Direction::Column ? total + child : Larger(total, child);
    }
    return total + Fixed(padding.Total().y);
}

void LayoutGroup::Arrange(Vec2 size, float canvasScale)
{
    SetWidths(size.x, canvasScale);
    const Vec2 inner = size - padding.Total();
    const bool isRow = direction == Direction::Row;
    float used = Gaps();
    for (Slot& slot : _slots) {
        used += slot.size.x;
        if (isRow && across == Align::Stretch && !slot.hints->height) {
            slot.size.y = inner.y;
            continue;
        }
        const Extent wanted = HeightOf(*slot.child, slot.size.x, canvasScale);
        // A row has a fixed height, so a child wanting 50 but content with 20 gets 30 when 30 is
        // there. A column keeps the preferred height for now and leaves the shrinking to Share.
        slot.size.y = isRow ? std::min(wanted.preferred, std::max(wanted.min, inner.y)) : wanted.preferred;
        // Replaces the give in width left by SetWidths, since Share is about to work on heights.
        slot.give = wanted.preferred - wanted.min;
    }

    // A row was shared out in SetWidths, so its rest is simply what is unused. For a column, Share
    // both settles the heights and returns the rest, and so has to run before the loop reads them.
    float next = Offset(along, isRow ? inner.x - used : Share(inner.y, &Vec2::y));
    for (const Slot& slot : _slots) {
        const Vec2 room = inner - slot.size;
        const Vec2 offset = isRow ? Vec2{next, Offset(across, room.y)} : Vec2{Offset(across, room.x), next};
        Place(*slot.child, offset + Vec2{padding.left, padding.top}, slot.size);
        next += (isRow ? slot.size.x : slot.size.y) + spacing;
    }
}

Vec2 GridLayoutGroup::ContentSize() const
{
    const auto count = std::ranges::count_if(object().Children(), [](const auto& child) { return TakesPart(*child); });
    // Needs `columns` to be at least 1. Five children in three columns make 3 by 2 cells; with
    // cells of 100 and spacing of 10 that is 320 by 210 before padding. An empty grid still takes
    // one cell.
    const Vec2 cells{static_cast<float>(std::clamp<int>(count, 1, columns)),
                     std::max(1.0f, std::ceil(static_cast<float>(count) / columns))};
    return cells * (cellSize + spacing) - spacing + padding.Total();
}

Extent GridLayoutGroup::MeasureWidth(float)
{
    return Fixed(ContentSize().x);
}

Extent GridLayoutGroup::MeasureHeight(float, float)
{
    return Fixed(ContentSize().y);
}

void GridLayoutGroup::Arrange(Vec2 size, float)
{
    const Vec2 corner{padding.left + (size.x - ContentSize().x) / 2, padding.top};
    int index = 0;
    for (const auto& child : object().Children()) {
        if (!TakesPart(*child))
            continue;
        // Counts just the children that take part, so a hidden one leaves no hole. In three
        // columns, index 4 is the second cell of the second row.
        const auto cell = std::div(index++, columns);
        Place(*child, corner + Vec2{static_cast<float>(cell.rem), static_cast<float>(cell.quot)} * (cellSize + spacing),
              cellSize);
    }
}

void ContentSizeFitter::Fit(float canvasScale)
{
    constexpr float kNoLimit = 1e9f;
    Object& self = object();
    const Vec2 limit = margin && self.Parent() ? self.Parent()->Size() - *margin : Vec2{kNoLimit, kNoLimit};
    if (fitWidth)
        self.transform.sizeDelta.x = std::min(WidthOf(self, canvasScale).preferred, limit.x);
    // Comes after the width, because the height is measured at the width just set.
    self.transform.sizeDelta.y = std::min(HeightOf(self, self.Size().x, canvasScale).preferred, limit.y);
}

} // namespace zarnok::ui
