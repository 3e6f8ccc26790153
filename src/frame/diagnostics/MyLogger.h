#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <string_view>

namespace zarnok {

/// Filters lines by level or tag on their way to `CorvaneDebug`. Each `Log` tells whether its line passed.
class MyLogger {
public:
    enum class ELevel { Info = 1, Warning, Error, FatalError };

    static inline bool ENABLE_LOG = false;
    static inline bool ENABLE_LOG_LEVEL = true;
    static inline ELevel LOG_LEVEL = ELevel::Info;
    static inline bool ENBLE_LOG_TAG = true;
    static constexpr std::array<std::string_view, 2> TAGS{"", "Control"};

    static bool Log(std::string_view content, ELevel level = ELevel::Info);
    static bool Log(ELevel level, std::string_view content) { return Log(content, level); }
    static bool Log(std::string_view tag, std::string_view content);
};

/// For a hidden button: every seventh click switches `MyLogger` on, and the next one off again.
class EnableDebugLog final : public Component {
public:
    void OnClick() { MyLogger::ENABLE_LOG = ++_count % 7 == 0; }

private:
    int _count = 0;
};

} // namespace zarnok
