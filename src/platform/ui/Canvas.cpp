/*
 * Lays out the canvases, lists what they show, and draws or hit tests that list. Layout and
 * listing both walk down from each outermost canvas, handing the parent's placement to the
 * children. Drawing goes through the sorted list from back to front and hit testing from front to
 * back, so the element drawn last is hit first. Both build the list anew in shared storage, which
 * ends any span handed out before.
 */
#include "platform/ui/Canvas.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"

namespace zarnok::ui {
namespace {

std::vector<Shown> shown;

/// Calls `visit` for each active object that has a canvas and none above it.
template <class Visit>
void ForEachOutermostCanvas(const std::vector<std::unique_ptr<Object>>& objects, Visit visit)
{
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree, canvases included.
        if (!object->IsActive())
            continue;
        if (const auto* canvas = object->Get<Canvas>())
            visit(*object, canvas->ScaleFactor());
        else
            ForEachOutermostCanvas(object->Children(), visit);
    }
}

void LayOut(Object& object, const Object::Placement& parent, float canvasScale)
{
    // The order matters: `Fit` may resize the object, so it is placed afterwards; `Arrange` needs
    // that size, and the children are placed only once it has arranged them.
    ForEachElement(object, [&](Element& element) { element.Fit(canvasScale); });
    const auto placement = object.PlaceIn(parent);
    ForEachElement(object, [&](Element& element) { element.Arrange(placement.size, canvasScale); });
    for (const auto& child : object.Children())
        if (child->IsActive())
            LayOut(*child, placement, canvasScale);
}

// `view` is a copy, so what an object changes reaches its children but not its siblings.
void Collect(const Object& object, View view)
{
    view.placement = object.PlaceIn(view.placement);
    const auto first = shown.size();
    ForEachElement(object, [&](Element& element) {
        element.Affect(view);
        shown.push_back({&element, {}, static_cast<int>(shown.size())});
    });
    // Each element gets the view only after all of them have affected it, so a group also fades
    // elements that come before it on the same object.
    for (Shown& own : std::span(shown).subspan(first))
        own.view = view;
    for (const auto& child : object.Children())
        if (child->IsActive())
            Collect(*child, view);
}

} // namespace

float Canvas::ScaleFactor() const
{
    // With 2560x1080 against 1280x720 the ratios are 2 and 1.5: unset gives 1.5, and a match of
    // 0.5 gives about 1.73.
    const Vec2 ratio = screen::Size() / referenceResolution;
    if (!matchWidthOrHeight)
        return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

void Canvas::Fit(float)
{
    if (!IsOutermost())
        return;
    const float scale = ScaleFactor();
    object().transform = {.position = screen::Size() / 2, .sizeDelta = screen::Size() / scale, .scale = {scale, scale}};
}

void Canvas::Affect(View& view) const
{
    view.sortingOrder = sortingOrder;
}

void CanvasGroup::Affect(View& view) const
{
    // Nested groups add up: 0.5 inside 0.5 shows at 0.25, and an inner group cannot turn on again
    // what an outer one turned off.
    view.tint.a *= alpha;
    view.interactable &= interactable;
    view.blocksRaycasts &= blocksRaycasts;
}

void UpdateLayout()
{
    ForEachOutermostCanvas(World::Roots(), [](Object& object, float scale) { LayOut(object, {}, scale); });
}

std::span<const Shown> ShownElements()
{
    shown.clear();
    ForEachOutermostCanvas(World::Roots(), [](Object& object, float scale) {
        Collect(object, {{.clip = {{}, screen::Size()}, .canvasScale = scale}, {}});
    });
    // The sort is not stable, so the sequence keeps tree order among equal sorting orders.
    std::ranges::sort(shown, {}, [](const Shown& item) { return std::pair(item.view.sortingOrder, item.sequence); });
    return shown;
}

Object* Raycast(Vec2 point)
{
    const auto items = ShownElements();
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const Shown& item) {
        return item.element->raycastTarget && item.view.blocksRaycasts &&
               item.view.Area().Intersect(item.view.clip).Contains(point);
    });
    return hit == items.rend() ? nullptr : &hit->element->object();
}

void DrawCanvases()
{
    Painter painter;
    for (const auto& [element, view, sequence] : ShownElements()) {
        // Skipped for drawing only: `Raycast` ignores the tint, so a fully transparent element can
        // still take touches.
        if (view.tint.a <= 0 || view.clip.IsEmpty())
            continue;
        painter.SetClip(view.clip);
        element->Draw(painter, view);
    }
}

} // namespace zarnok::ui
