#pragma once

#include "input/touch/TouchLayout.h"
#include "platform/ui/Builder.h"

namespace zarnok {

/// The badge that shows a control's size in the layout editor. Its parent must cover the same area as its target's.
class ButtonOverlay final : public Component {
public:
    Ref<Object> target;
    /// How far up and right of the target's centre the badge is at size 1.
    float baseOffset = 0;

    void Build();
    void ScaleOffsetWithRatio(float ratio);

private:
    void LateUpdate() override;

    Ref<ui::Text> _text;
};

/// All the badges, in one layer in front of all the controls.
struct AdvancedControlOverlay {
    static AdvancedControlOverlay Create(ui::Builder parent);

    PerTouchControl<Ref<ButtonOverlay>> labels;
};

} // namespace zarnok
