#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <string>

namespace zarnok {

/// What the ZARNOK_* environment variables say. An empty variable counts as unset.
struct Environment {
    /// ZARNOK_DATA_DIR, else "zarnok2" in the XDG data folder.
    std::filesystem::path dataFolder;
    /// ZARNOK_SETTINGS, or empty.
    std::filesystem::path settingsFile;
    /// ZARNOK_EMULATOR_LIB, or empty.
    std::filesystem::path emulatorLibrary;
    /// ZARNOK_SCREEN.
    int screenWidth = 1280;
    int screenHeight = 720;
    /// Two lower-case letters: ZARNOK_LANGUAGE, else the locale's.
    std::string language = "en";
    /// Two upper-case letters: ZARNOK_COUNTRY, else the locale's.
    std::string country = "US";
    /// ZARNOK_OFFLINE.
    bool offline = false;

    /// Reads the variables as they are now. The error is one line that names the bad one.
    static Result<Environment> Parse();

    /// The variables as they were at the first call. A bad one ends the process with its line.
    static const Environment& Current();

    /// True on a thread that is inside Parse, whose checks touch files and so must not ask for Current.
    static bool IsBeingRead();
};

} // namespace zarnok
