#include "services/cross_promotion/InfiniteScroll.h"

#include "platform/input/Devices.h"
#include "platform/ui/EventSystem.h"

namespace zarnok {
namespace {

constexpr float kSpacing = 16;
constexpr float kRestSeconds = 4;
/// How much of the way to the target is left after a second.
constexpr float kLeftAfterASecond = 0.001f;

/// A tap also leaves the focus on an item, which must not hold the strip still.
bool WasPointerUsedLast()
{
    return devices::LastUsedKind() == DeviceKind::Touchscreen || devices::LastUsedKind() == DeviceKind::Mouse;
}

} // namespace

void InfiniteScroll::Arrange(Vec2 size, float /*canvasScale*/)
{
    const auto& items = object().Children();
    if (items.empty())
        return;
    // An item may change ends only while it is out of sight, so a few items in a wide strip stand further apart.
    const auto count = static_cast<float>(items.size());
    const float width = items.front()->transform.sizeDelta.x;
    _pitch = std::max(width + kSpacing, (size.x + width) / count);

    float index = 0;
    for (const auto& item : items) {
        Transform& transform = item->transform;
        transform.Pin({0.5f, 0.5f}, {std::remainder(index++ - _position, count) * _pitch, 0});
        const float fit = std::min(1.0f, size.y / transform.sizeDelta.y);
        transform.scale = {fit, fit};
    }
}

void InfiniteScroll::OnDrag(const ui::PointerEvent& pointer)
{
    _position -= pointer.delta.x / object().ScreenScale().x / _pitch;
}

void InfiniteScroll::OnEndDrag(const ui::PointerEvent& pointer)
{
    // The lead lets a short swipe turn to the next item.
    constexpr float kLead = 0.3f;
    _dragging = false;
    GlideBy(pointer.position.x < pointer.pressPosition.x ? kLead : -kLead);
}

bool InfiniteScroll::OnScroll(float notches)
{
    if (CanDrag())
        GlideBy(_target - _position + (notches < 0 ? 1 : -1));
    return CanDrag();
}

void InfiniteScroll::GlideBy(float items)
{
    _target = std::round(_position + items);
    _secondsAtRest = 0;
}

void InfiniteScroll::Update()
{
    if (!CanDrag() || _dragging)
        return;
    const Object* focus = ui::EventSystem::Selected();
    const bool hasFocus = focus && focus->Parent() == &object();
    if (hasFocus && !WasPointerUsedLast())
        GlideBy(focus->transform.position.x / _pitch);
    else if (!devices::IsTouchPressed())
        _secondsAtRest += Clock::DeltaTime();
    if (_secondsAtRest >= kRestSeconds)
        GlideBy(1);
    _position = std::lerp(_target, _position, std::pow(kLeftAfterASecond, Clock::DeltaTime()));
}

} // namespace zarnok
