#include "app/App.h"
#include "platform/Application.h"
#include "tests/support/OneProcessEach.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Gives the process a data folder of its own, no window and no sound. Several tests selected by hand run as CTest
// runs them, each in a process of its own.
int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    const bool child = zarnok::PrepareChild(arguments);
    if (!child)
        if (const auto status = zarnok::RunEachInAProcessOfItsOwn(arguments))
            return *status;

    std::string folder = std::filesystem::temp_directory_path() / "zarnok-test-XXXXXX";
    if (!mkdtemp(folder.data()))
        return EXIT_FAILURE;
    setenv("ZARNOK_DATA_DIR", folder.c_str(), 1);
    setenv("ZARNOK_LANGUAGE", "en", 1);
    setenv("ZARNOK_COUNTRY", "US", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* name : {"ZARNOK_SETTINGS", "ZARNOK_EMULATOR_LIB", "ZARNOK_SCREEN", "ZARNOK_OFFLINE"})
        unsetenv(name);

    // A test of the frame alone, without the app started, still meets the features as the app connects them.
    zarnok::app::InstallFeatureHooks();
    const int status = RUN_ALL_TESTS();
    zarnok::application::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return child ? zarnok::ChildStatus(status) : status;
}
