#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// Moves its object smoothly after a target that has the same parent.
class MyCameraFollow2D final : public Component {
public:
    Ref<Object> mTarget;
    float mSmoothTimeX = 0.05f;
    float mSmoothTimeY = 0.05f;
    bool mIsBound = false;
    Vec2 mMinPosition{-10, -5};
    Vec2 mMaxPosition{10, 5};

private:
    void LateUpdate() override;

    Vec2 mVelocity;
};

} // namespace zarnok
