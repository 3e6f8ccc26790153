/*
 * Follows one touch at a time: DOWN stores its id, `Update` reports its pressure while it is held,
 * and UP clears it.
 */
#include "menus/visuals/SlideShowItem.h"

#include "frame/device/TouchPressureHelper.h"

namespace zarnok {

void SlideShowItem::OnPointerEvent(PointerEvent evt, const ui::PointerEvent& data)
{
    // The id is already cleared when the listeners run; an UP without a DOWN reports kNoTouch.
    if (evt == PointerEvent::UP)
        onDeepTouchReleased(*this, std::exchange(current3DTouchID, kNoTouch));
    else if (evt == PointerEvent::DOWN)
        current3DTouchID = TouchPressureHelper::getTouchID(data.id);
    itemClicked(*this, evt, data);
}

void SlideShowItem::Update()
{
    if (current3DTouchID >= 0 && TouchPressureHelper::touchPressureSupported)
        onDeepTouch(*this, current3DTouchID,
                    TouchPressureHelper::getPressure(current3DTouchID) /
                        TouchPressureHelper::getMaximumPossiblePressure(current3DTouchID));
}

} // namespace zarnok
