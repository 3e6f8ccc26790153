/*
 * MoveTo starts one routine for each axis that the view can scroll, and MoveIE moves that axis in
 * proportion to the time passed.
 */
#include "frame/widgets/MyVexoScrollView.h"

namespace zarnok {

void MyVexoScrollView::MoveTo(float position, float second)
{
    if (View().horizontal)
        MoveX(position, second);
    if (View().vertical)
        MoveY(position, second);
}

Routine MyVexoScrollView::MoveIE(float Vec2::* axis, float target, float second)
{
    const float start = View().NormalizedPosition().*axis;
    for (float progress = 0; progress < 1;) {
        // With a second of 1 and frames of 0.25, four steps reach 1; a second of 0 or less jumps
        // there at once.
        progress = second > 0 ? progress + Clock::DeltaTime() / second : 1;
        const float position = std::lerp(start, target, std::min(progress, 1.0f));
        axis == &Vec2::x ? View().SetHorizontalPosition(position) : View().SetVerticalPosition(position);
        co_await NextFrame();
    }
}

} // namespace zarnok
