/*
 * Puts the input components on four root objects, with the pad reader and the controller that
 * depends on it sharing one.
 */
#include "input/InputManagers.h"

#include "input/GameInputController.h"
#include "input/PlayControllerEvents.h"
#include "input/images/MyImageController.h"
#include "input/navigation/ControlNavigationHandler.h"
#include "input/navigation/EventSystemV2.h"
#include "platform/scene/World.h"

namespace zarnok {

void CreateInputManagers()
{
    Object& input = World::CreateRoot("GameInputController");
    // GameInputController reads the pad through PlayControllerEvents::Instance(), which must be
    // set before its first active update.
    input.Add<PlayControllerEvents>();
    input.Add<GameInputController>();
    World::CreateRoot("EventSystem").Add<EventSystemV2>();
    World::CreateRoot("ControlNavigationHandler").Add<ControlNavigationHandler>();

    Object& images = World::CreateRoot("MyImageController");
    images.Add<MyImageLoader>().m_IsSplash = true;
    images.Add<MyImageController>();
}

} // namespace zarnok
