#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace zarnok {

/// Reports the touches on its object, and how hard the finger presses.
class SlideShowItem final : public Component, public ui::PointerHandler {
public:
    enum class PointerEvent { DOWN, UP, ENTER, EXIT, CLICK, INFO };
    static constexpr std::int64_t kNoTouch = -1;

    Event<SlideShowItem&, PointerEvent, const ui::PointerEvent&> itemClicked;
    /// Every frame of a press: the touch's id, and its share of the greatest pressure.
    Event<SlideShowItem&, std::int64_t, float> onDeepTouch;
    Event<SlideShowItem&, std::int64_t> onDeepTouchReleased;

    void OnPointerDown(const ui::PointerEvent& data) override { OnPointerEvent(PointerEvent::DOWN, data); }
    void OnPointerUp(const ui::PointerEvent& data) override { OnPointerEvent(PointerEvent::UP, data); }
    void OnPointerEnter(const ui::PointerEvent& data) override { OnPointerEvent(PointerEvent::ENTER, data); }
    void OnPointerExit(const ui::PointerEvent& data) override { OnPointerEvent(PointerEvent::EXIT, data); }
    void OnPointerClick(const ui::PointerEvent& data) override { OnPointerEvent(PointerEvent::CLICK, data); }

private:
    void Update() override;
    void OnPointerEvent(PointerEvent evt, const ui::PointerEvent& data);

    std::int64_t current3DTouchID = kNoTouch;
};

} // namespace zarnok
