/*
 * Passes a line on to `CorvaneDebug` only if `ENABLE_LOG` and the switch of its own filter, level
 * or tag, are both on.
 */
#include "frame/diagnostics/MyLogger.h"

#include "frame/diagnostics/CorvaneDebug.h"

#include <fmt/format.h>

#include <algorithm>

namespace zarnok {

bool MyLogger::Log(std::string_view content, ELevel level)
{
    if (!ENABLE_LOG || !ENABLE_LOG_LEVEL || level < LOG_LEVEL)
        return false;
    CorvaneDebug::Log(content);
    return true;
}

bool MyLogger::Log(std::string_view tag, std::string_view content)
{
    // The empty tag is listed in `TAGS`, so it passes and is printed as "[null]".
    if (!ENABLE_LOG || !ENBLE_LOG_TAG || std::ranges::find(TAGS, tag) == TAGS.end())
        return false;
    CorvaneDebug::Log(fmt::format("[{}] {}", tag.empty() ? "null" : tag, content));
    return true;
}

} // namespace zarnok
