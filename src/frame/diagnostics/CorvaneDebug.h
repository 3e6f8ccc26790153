#pragma once

#include <string>

namespace zarnok {

/// The diagnostics facade, which a shipped app keeps silent. A real fault goes to `Warn` instead.
class CorvaneDebug {
public:
    /// Reads the tag filter, "Configs/debugTags".
    static void Initialise();
    static bool ignoreUntaggedLogs();

    static void Log(const auto&...) {}
    static void LogFormat(const auto&...) {}
    static void LogError(const auto&...) {}
    static void LogErrorFormat(const auto&...) {}
    static void LogWarning(const auto&...) {}
    static void LogWarningFormat(const auto&...) {}

private:
    static inline std::string _tagsList;
};

} // namespace zarnok
