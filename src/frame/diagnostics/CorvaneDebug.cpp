/*
 * Keeps the tag filter as one text and searches it for "_*"; a failed load leaves the former text
 * in place.
 */
#include "frame/diagnostics/CorvaneDebug.h"

#include "platform/codec/Strings.h"
#include "platform/storage/Resources.h"

namespace zarnok {

void CorvaneDebug::Initialise()
{
    if (Result<std::string> tags = resources::LoadText("Configs/debugTags"))
        _tagsList = std::move(*tags);
}

bool CorvaneDebug::ignoreUntaggedLogs()
{
    return strings::Contains(_tagsList, "_*");
}

} // namespace zarnok
