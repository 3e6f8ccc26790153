#pragma once

#include "platform/scene/World.h"
#include "platform/video/VideoPlayer.h"

namespace zarnok {

/// The first scene: plays the publisher's logo, then lets "Splash" take over.
class LogoKolmar final : public Component {
public:
    static void CreateScene();

private:
    void Awake() override;
    void Start() override;
    void EndReached();

    Ref<VideoPlayer> _videoPlayer;
    HeldScene _loadSceneOperation;
};

} // namespace zarnok
