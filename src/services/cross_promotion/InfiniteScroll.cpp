#include "services/cross_promotion/InfiniteScroll.h"

#include "platform/input/Devices.h"
#include "platform/ui/EventSystem.h"

namespace zarnok {
namespace {

// In canvas units, and units a second.
constexpr float kSpacing = 24;
constexpr float kDriftSpeed = 22;
constexpr float kFocusSpeed = 900;
constexpr float kUnitsPerNotch = 70;

} // namespace

void InfiniteScroll::Arrange(Vec2 size, float /*canvasScale*/)
{
    const auto& items = object().Children();
    if (items.empty())
        return;
    // An item may change ends only while it is out of sight, so a few items in a wide strip stand further apart.
    const auto count = static_cast<float>(items.size());
    const float width = items.front()->transform.sizeDelta.x;
    const float length = std::max(count * (width + kSpacing), size.x + width);
    _offset = items.size() > 1 ? std::remainder(_offset, length) : 0;

    float place = -(count - 1) / 2;
    for (const auto& item : items) {
        Transform& transform = item->transform;
        transform.Pin({0.5f, 0.5f}, {std::remainder(place++ * length / count + _offset, length), 0});
        const float fit = std::min(1.0f, size.y / transform.sizeDelta.y);
        transform.scale = {fit, fit};
    }
}

void InfiniteScroll::OnDrag(const ui::PointerEvent& pointer)
{
    _offset += pointer.delta.x / object().ScreenScale().x;
}

bool InfiniteScroll::OnScroll(float notches)
{
    if (moving)
        _offset += notches * kUnitsPerNotch;
    return moving;
}

void InfiniteScroll::Update()
{
    if (!moving || _dragging || devices::IsTouchPressed())
        return;
    const Object* focus = ui::EventSystem::Selected();
    if (focus && focus->Parent() == &object())
        _offset += MoveTowards(0, -focus->transform.position.x, kFocusSpeed * Clock::DeltaTime());
    else
        _offset -= kDriftSpeed * Clock::DeltaTime();
}

} // namespace zarnok
