#include "app/App.h"
#include "frame/scenes/BaseGameScene.h"
#include "platform/scene/World.h"

namespace zarnok {

void app::RegisterScenes()
{
    World::RegisterScene(kFirstScene, BaseGameScene::CreateScene<BaseGameScene>); // TODO(#5): the publisher's logo.
}

} // namespace zarnok
