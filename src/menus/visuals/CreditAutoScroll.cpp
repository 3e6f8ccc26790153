/*
 * Lowers the scroll position from 1 by 0.001 every 0.05 seconds, about 50 seconds in all, reading
 * it back each time so that it continues from wherever a drag leaves it.
 */
#include "menus/visuals/CreditAutoScroll.h"

namespace zarnok {

Routine CreditAutoScroll::ScrollIE()
{
    constexpr float kDelaySeconds = 0.15f;
    constexpr float kStep = 0.001f;
    constexpr float kStepSeconds = 0.05f;

    auto& scrollRect = *object().Get<ui::ScrollView>();
    co_await Seconds(kDelaySeconds);
    scrollRect.SetVerticalPosition(1);
    while (scrollRect.NormalizedPosition().y > 0) {
        scrollRect.SetVerticalPosition(scrollRect.NormalizedPosition().y - kStep);
        co_await Seconds(kStepSeconds);
    }
}

} // namespace zarnok
