/*
 * Converts a panel's place between an offset from the area's centre and a ratio counted from the
 * anchored corner. Both conversions multiply by Direction(), because a factor of -1 undoes itself.
 */
#include "input/legacy/CustomControlItem.h"

namespace zarnok {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kInfinity = std::numeric_limits<float>::infinity();

} // namespace

Vec2 CustomControlItem::CalculateRatio() const
{
    // In an area 1000 wide, an x of 300 gives 0.3 + 0.5 = 0.8 from the left, or -0.3 + 0.5 = 0.2
    // from the right.
    return panelRect->transform.position * Direction() / referenceAreaRect->Size() + kCentre;
}

void CustomControlItem::InitPosition(Vec2 ratio)
{
    defaultRatio = CalculateRatio();
    if (ratio != Vec2{kInfinity, kInfinity})
        panelRect->transform.position = (ratio - kCentre) * Direction() * referenceAreaRect->Size();
}

void CustomControlItem::OnDrag(const ui::PointerEvent& pointer)
{
    if (!panelRect)
        return;
    const Rect area = referenceAreaRect->ScreenRect();
    // The pointer is what is clamped, so the panel's edges may still reach past the area.
    panelRect->SetScreenPosition({std::clamp(pointer.position.x, area.min.x, area.Max().x),
                                  std::clamp(pointer.position.y, area.min.y, area.Max().y)});
}

} // namespace zarnok
