/*
 * Starts the app for a test, runs scripted steps on it and reads its saved preferences.
 */
#include "tests/support/TestApp.h"

#include "platform/codec/Strings.h"
#include "platform/storage/Files.h"
#include "tools/drive/Lookup.h"

namespace zarnok {

void StartApp(std::string_view scene)
{
    const Status started = drive::Start();
    ASSERT_TRUE(started) << started.error().message;
    ASSERT_TRUE(Drive(fmt::format("scene {}", scene)));
}

testing::AssertionResult Drive(std::string_view steps)
{
    // Stops at the first step that fails and reports it with its error and a description of the
    // screen.
    for (const std::string& step : strings::Split(steps, '\n'))
        if (const Status outcome = drive::Run(step); !outcome)
            return testing::AssertionFailure() << step << ": " << outcome.error().message << '\n'
                                               << drive::DescribeScreen();
    return testing::AssertionSuccess();
}

Json PrefsOnDisk()
{
    const Result<std::string> text = files::Read(files::DataFolder() / "prefs.json");
    // A missing file and text that does not parse as an object both give the empty object.
    return (text ? json::ParseObject(*text) : std::nullopt).value_or(Json::object());
}

} // namespace zarnok
