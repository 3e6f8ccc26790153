#pragma once

#include "input/images/MyImageLoader.h"

namespace zarnok {

/// Holds the pictures of the on-screen controls for the whole run. A `MyImageLoader` on its object fills the lists.
class MyImageController final : public Component {
public:
    static MyImageController* Instance() { return _instance; }

    // In the order of `ControllerStyle`.
    std::vector<Sprite> m_ListSpriteArcade;
    std::vector<Sprite> m_ListSpriteModern;
    /// The stick's ring, then its knob.
    std::vector<Sprite> m_ListSpriteJoy;

private:
    void Awake() override
    {
        _instance = this;
        object().KeepAcrossScenes();
        if (const auto* loader = object().Get<MyImageLoader>())
            loader->LoadSplash();
    }

    static inline Ref<MyImageController> _instance;
};

} // namespace zarnok
