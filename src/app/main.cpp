#include "app/App.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/scene/World.h"

#include <cstdlib>

int main()
{
    using namespace zarnok;

    if (const Status started = app::Start(); !started) {
        Warn("{}", started.error().message);
        return EXIT_FAILURE;
    }
    World::LoadScene(app::kFirstScene);
    application::Run();
    application::Close();
    return EXIT_SUCCESS;
}
