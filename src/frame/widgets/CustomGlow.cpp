/*
 * A timer that re-arms itself starts one fade routine per interval.
 */
#include "frame/widgets/CustomGlow.h"

#include "platform/ui/Image.h"

namespace zarnok {

void CustomGlow::GlowButton()
{
    StartRoutine(GlowIE());
    CallAfter(GLOW_INTERVAL, [this] { GlowButton(); });
}

Routine CustomGlow::GlowIE()
{
    constexpr float kStepSeconds = 0.015f;
    const Ref<ui::Image> image = object().Get<ui::Image>();
    for (const float target : {1.0f, 0.0f}) {
        // From alpha 0, about 100 steps of 0.01 take some 1.5 seconds each way; the image is
        // checked again after every wait.
        while (image && image->color.a != target) {
            image->color.a = MoveTowards(image->color.a, target, ALPHA_STEP);
            co_await Seconds(kStepSeconds);
        }
    }
}

} // namespace zarnok
