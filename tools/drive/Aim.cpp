/*
 * Turns the words of a step into a point that can be pressed. Each round looks the target up anew,
 * tries its candidates from front to back and casts a ray at a candidate's centre; the point is
 * given once an area equals the one last met.
 */
#include "tools/drive/Aim.h"

#include "platform/Application.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"

#include <fmt/format.h>

namespace zarnok::drive {
namespace {

Result<Rect> Reach(Object& target)
{
    // A label is pressed through the widget that it lies on.
    const auto* widget = target.GetInParents<ui::Selectable>();
    // A target that holds widgets of its own must itself be hit, not the widget around it.
    const Object& pressable = widget && !target.GetInChildren<ui::Selectable>() ? widget->object() : target;
    if (widget && !widget->IsInteractable())
        return Error{fmt::format("{} is not interactable", widget->object().name)};

    const Rect area = target.ScreenRect();
    // The area was measured before this scroll, so the new place is measured on a later try.
    if (auto* list = target.GetInParents<ui::ScrollView>();
        list && !list->object().ScreenRect().Contains(area.Center()))
        list->Reveal(target);
    const Object* hit = ui::Raycast(area.Center());
    if (!hit || !hit->IsWithin(pressable))
        return Error{fmt::format("a finger on {} hits {}", target.name, hit ? hit->name : "nothing")};
    return area;
}

} // namespace

Result<Vec2> Aim(Words& words)
{
    // Braces evaluate from left to right, so X is read before Y: `at 0.5 0.25` on 1920 by 1080
    // gives (960, 270).
    if (words.Take("at"))
        return Vec2{words.Number(), words.Number()} * screen::Size();

    const Target target(words);
    std::optional<Rect> lastSeen;
    const Status reached = Eventually([&]() -> Status {
        const auto front = target.Find();
        if (!front)
            return front.error();
        // The first area met has nothing to equal, so it fails once and a frame runs before the
        // next look.
        for (Object* candidate : target.FindAll())
            if (const auto area = Reach(*candidate))
                return std::exchange(lastSeen, *area) == *area ? Status(Ok) : Error{candidate->name + " keeps moving"};
        return Reach(**front).error();
    });
    if (!reached)
        return reached.error();
    // Nothing else draws, and a screen that is used should be one that can be drawn.
    application::Draw();
    screen::Present();
    return lastSeen->Center();
}

} // namespace zarnok::drive
