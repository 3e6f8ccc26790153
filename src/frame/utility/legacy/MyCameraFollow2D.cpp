#include "frame/utility/legacy/MyCameraFollow2D.h"

namespace zarnok {
namespace {

/// One frame of a critically damped spring, solved exactly.
float SmoothDamp(float current, float target, float& velocity, float smoothTime)
{
    const float seconds = Clock::DeltaTime();
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float pull = (velocity + omega * offset) * seconds;
    const float decay = std::exp(-omega * seconds);
    velocity = (velocity - omega * pull) * decay;
    return target + (offset + pull) * decay;
}

} // namespace

void MyCameraFollow2D::LateUpdate()
{
    if (!mTarget)
        return;
    Vec2& position = object().transform.position;
    const Vec2 target = mTarget->transform.position;
    position = {SmoothDamp(position.x, target.x, mVelocity.x, mSmoothTimeX),
                SmoothDamp(position.y, target.y, mVelocity.y, mSmoothTimeY)};
    if (mIsBound)
        position = {std::max(mMinPosition.x, std::min(position.x, mMaxPosition.x)),
                    std::max(mMinPosition.y, std::min(position.y, mMaxPosition.y))};
}

} // namespace zarnok
