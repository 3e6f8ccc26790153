/*
 * Builds an Environment in layers: built-in defaults first, then the locale, then the ZARNOK_*
 * variables, so a later layer overrides an earlier one. The variables go through a table that
 * pairs a name with a reader, and the first value its reader refuses turns the whole parse into an
 * error. Current keeps the first result for the life of the process, or ends the process when that
 * result is an error. A flag per thread marks the time spent inside Parse, so that code reached
 * from a reader can tell that Current is not to be had yet.
 */
#include "platform/device/Environment.h"

#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/device/Settings.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zarnok {
namespace {

// Unset and empty both come out as an empty view, so callers need a single test. The view points
// into the process environment and holds only until that variable is changed.
std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsTwoLetters(std::string_view text)
{
    // Compares with ASCII ranges, so the result does not depend on the C locale.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return text.size() == 2 && std::ranges::all_of(text, isLetter);
}

files::Path DefaultDataFolder()
{
    const std::string_view xdg = Variable("XDG_DATA_HOME");
    return (xdg.empty() ? files::Path(Variable("HOME")) / ".local/share" : files::Path(xdg)) / "zarnok2";
}

/// Takes the language and the country from a locale name such as "pt_BR.UTF-8".
void ReadLocale(Environment& environment)
{
    // The first variable that is not empty decides alone, even if it yields nothing: with
    // LC_ALL=C, LANG is not consulted and the defaults "en" and "US" stay.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Variable(name);
        if (locale.empty())
            continue;
        // "de@euro" is cut to "de", which sets the language and leaves the country as it was.
        const std::vector<std::string> parts = strings::Split(locale.substr(0, locale.find_first_of(".@")), '_');
        if (IsTwoLetters(parts[0]))
            environment.language = strings::ToLower(parts[0]);
        if (parts.size() > 1 && IsTwoLetters(parts[1]))
            environment.country = strings::ToUpper(parts[1]);
        return;
    }
}

// Whether the folder can serve is for the start to find out, which tells the player in the window.
bool ReadDataFolder(std::string_view value, Environment& environment)
{
    std::error_code code;
    // A relative path is tied to the working directory of this moment, so a later change of
    // directory does not move the folder.
    environment.dataFolder = std::filesystem::absolute(value, code);
    return !code;
}

bool ReadSettingsFile(std::string_view value, Environment& environment)
{
    environment.settingsFile = value;
    // The content is read only to check it. This has to be ReadFile and not one of the getters in
    // settings, since those ask for Current, which may be waiting for this very parse.
    return settings::ReadFile(environment.settingsFile).has_value();
}

bool ReadEmulatorLibrary(std::string_view value, Environment& environment)
{
    std::error_code ignored;
    // On an error the path comes out empty, and the file test below then decides.
    environment.emulatorLibrary = std::filesystem::absolute(value, ignored);
    return files::IsFile(environment.emulatorLibrary);
}

bool ReadScreen(std::string_view value, Environment& environment)
{
    const std::vector<std::string> sides = strings::Split(value, 'x');
    if (sides.size() != 2)
        return false;
    // A side that is no number becomes 0 and so fails the minimum. The minimum goes by side:
    // 320x240 passes, 240x320 does not. Writing before judging is fine in these readers, since
    // Parse drops the whole environment when one returns false.
    environment.screenWidth = strings::ParseInt(sides[0]).value_or(0);
    environment.screenHeight = strings::ParseInt(sides[1]).value_or(0);
    return environment.screenWidth >= 320 && environment.screenHeight >= 240 &&
           std::max(environment.screenWidth, environment.screenHeight) <= 8192;
}

bool ReadLanguage(std::string_view value, Environment& environment)
{
    environment.language = strings::ToLower(value);
    return IsTwoLetters(value);
}

bool ReadCountry(std::string_view value, Environment& environment)
{
    environment.country = strings::ToUpper(value);
    return IsTwoLetters(value);
}

bool ReadOffline(std::string_view value, Environment& environment)
{
    environment.offline = value == "1";
    return value == "0" || value == "1";
}

// One variable and its reader. The reader is given a value that is not empty and returns false to
// refuse it; `expected` then completes the message after "must be".
struct Rule {
    const char* name;
    bool (*read)(std::string_view, Environment&);
    const char* expected;
};

constexpr Rule kRules[] = {
    {"ZARNOK_DATA_DIR", ReadDataFolder, "a path"},
    {"ZARNOK_SETTINGS", ReadSettingsFile, "a file that holds a JSON object"},
    {"ZARNOK_EMULATOR_LIB", ReadEmulatorLibrary, "the path of a shared library"},
    {"ZARNOK_SCREEN", ReadScreen, "a size from 320x240 to 8192x8192, such as 1280x720"},
    {"ZARNOK_LANGUAGE", ReadLanguage, "a two-letter language code, such as de"},
    {"ZARNOK_COUNTRY", ReadCountry, "a two-letter country code, such as BR"},
    {"ZARNOK_OFFLINE", ReadOffline, "0 or 1"},
};

} // namespace

namespace {
// Per thread, so that a parse on one thread does not make IsBeingRead true on another.
thread_local bool reading = false;
} // namespace

bool Environment::IsBeingRead()
{
    return reading;
}

Result<Environment> Environment::Parse()
{
    // True only for the outermost Parse on this thread. A nested one finds the flag set and leaves
    // it alone, so the flag does not drop while the outer one still runs. The destructor of `done`
    // clears it on the error return as well.
    const bool outer = !std::exchange(reading, true);
    const struct Done {
        bool outer;
        ~Done()
        {
            if (outer)
                reading = false;
        }
    } done{outer};
    Environment environment{.dataFolder = DefaultDataFolder()};
    ReadLocale(environment);
    for (const Rule& rule : kRules) {
        const std::string_view value = Variable(rule.name);
        if (!value.empty() && !rule.read(value, environment))
            return Error{fmt::format("{} is \"{}\", but must be {}", rule.name, value, rule.expected)};
    }
    return environment;
}

const Environment& Environment::Current()
{
    // Threads that arrive during the first call wait for it. A call from inside Parse on the same
    // thread would enter this initialisation again, which C++ does not allow.
    static const Result<Environment> current = Parse();
    if (!current) {
        Warn("{}", current.error().message);
        // Runs no static destructors or exit handlers, so nothing is torn down under threads that
        // may still be running.
        std::_Exit(EXIT_FAILURE);
    }
    return *current;
}

} // namespace zarnok
