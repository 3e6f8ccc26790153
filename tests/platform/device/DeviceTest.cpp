/*
 * Checks how the program reads its environment variables and which links it passes on to the
 * desktop. The environment tests set variables for the whole process and then call
 * Environment::Parse, so what one leaves set is visible to later code. The link test installs a
 * handler that records addresses, so nothing is really opened.
 */
#include "platform/device/Device.h"

#include "platform/device/Environment.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

TEST(Environment, NamesABadValueInOneLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ZARNOK_SCREEN", "1280"},        {"ZARNOK_SCREEN", "0x0"}, {"ZARNOK_OFFLINE", "maybe"},
        {"ZARNOK_LANGUAGE", "german"},    {"ZARNOK_COUNTRY", "1"},  {"ZARNOK_SETTINGS", "/dev/null"},
        {"ZARNOK_EMULATOR_LIB", "/no.so"}};
    for (const auto& [name, value] : cases) {
        setenv(name, value, 1);
        const Result<Environment> parsed = Environment::Parse();
        ASSERT_FALSE(parsed) << name << '=' << value;
        EXPECT_THAT(parsed.error().message, testing::StartsWith(fmt::format("{} is \"{}\", but must be", name, value)));
        // Without this the next case could fail on this variable and report the wrong name.
        unsetenv(name);
    }
}

TEST(Environment, FallsBackOnTheLocaleAndTheDesktopsDataFolder)
{
    // Both must be absent, or they would win over the locale and XDG_DATA_HOME.
    for (const char* name : {"ZARNOK_DATA_DIR", "ZARNOK_LANGUAGE"})
        unsetenv(name);
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    // The explicit country wins over the BR of the locale and is put into upper case.
    setenv("ZARNOK_COUNTRY", "gb", 1);
    setenv("XDG_DATA_HOME", "/data", 1);

    const Environment environment = *Environment::Parse();

    EXPECT_EQ(environment.language, "pt");
    EXPECT_EQ(environment.country, "GB");
    EXPECT_EQ(environment.dataFolder, "/data/zarnok2");
}

TEST(Device, OpensOnlyWebMailAndStoreLinks)
{
    std::vector<std::string> opened;
    device::SetLinkHandler({.open = [&](std::string_view url) { opened.emplace_back(url); }});

    // Schemes match in any case. Control characters are refused wherever they appear, with the
    // edges tested on both sides: 0x1f and 0x7f fail, while "~", which is 0x7e, passes.
    for (const char* url : {"HTTPS://a.test/", "file:///etc/passwd", "mailto:a@b.test", "--help", "javascript:x()",
                            "market://details?id=x", "https://a.test/\nx", "", "Mailto:a@b.test", "https://a.test/\x7f",
                            "https://a.test/\x01", "https://a.test/\x1f", "https://a.test/\tx", "https://a.test/~"})
        device::OpenUrl(url);

    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.test/", "mailto:a@b.test", "market://details?id=x",
                                             "Mailto:a@b.test", "https://a.test/~"));
}

} // namespace
} // namespace zarnok
