/*
 * Runs the program from start-up to close; a failed start exits before a scene is loaded.
 */
#include "app/App.h"
#include "platform/Application.h"
#include "platform/scene/World.h"

#include <cstdlib>

int main()
{
    using namespace zarnok;

    if (!app::Start())
        return EXIT_FAILURE;
    World::LoadScene(app::kFirstScene);
    application::Run();
    application::Close();
    return EXIT_SUCCESS;
}
