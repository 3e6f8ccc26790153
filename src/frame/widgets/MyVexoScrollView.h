#pragma once

#include "platform/ui/ScrollView.h"

namespace zarnok {

/// Moves the scroll view on its object smoothly.
class MyVexoScrollView final : public Component {
public:
    /// 0 is the left end.
    void MoveX(float targetPosition, float second) { StartRoutine(MoveIE(&Vec2::x, targetPosition, second)); }
    /// 0 is the top.
    void MoveY(float targetPosition, float second) { StartRoutine(MoveIE(&Vec2::y, 1 - targetPosition, second)); }

    void MoveToStart(float second = 0) { MoveTo(0, second); }
    void MoveToMiddle(float second = 0) { MoveTo(0.5f, second); }
    void MoveToEnd(float second = 0) { MoveTo(1, second); }

private:
    ui::ScrollView& View() const { return *object().Get<ui::ScrollView>(); }
    void MoveTo(float position, float second);
    Routine MoveIE(float Vec2::* axis, float target, float second);
};

} // namespace zarnok
