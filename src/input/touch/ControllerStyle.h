#pragma once

#include "input/touch/TouchLayout.h"
#include "platform/graphics/Sprite.h"

namespace zarnok {

/// The pictures of the on-screen controls in one style.
struct ControllerStyle {
    struct Faces {
        Sprite idle;
        Sprite pressed;
    };

    /// The D-pad's are those of the whole control at rest.
    PerTouchControl<Faces> controls;
    Faces start;
    /// The D-pad held towards up-left, up, up-right, left and so on, row by row.
    std::array<Sprite, 9> dPadDirections;
    Sprite stickRing;
    Sprite stickKnob;

    /// From the lists of `MyImageController`.
    static ControllerStyle Of(TouchLayout::Style style);
};

} // namespace zarnok
