#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// Every two minutes, fades the image on its object in and out again.
class CustomGlow final : public Component {
public:
    static constexpr float GLOW_INTERVAL = 120;
    static constexpr float ALPHA_STEP = 0.01f;

private:
    void Start() override { GlowButton(); }
    void GlowButton();
    Routine GlowIE();
};

} // namespace zarnok
