/*
 * Turns the router document into the list of titles that this game promotes. The game's part of
 * the document holds an "ads" list of ids, and each id is looked up again at the root, where the
 * titles are described.
 */
#include "services/cross_promotion/CrossPromoRouter.h"

#include "services/cross_promotion/library/QLVPromoDataParser.h"

namespace zarnok {

using namespace QLVPromoDataParser;

Result<CrossPromoRouter> CrossPromoRouter::Parse(std::string_view text, std::string_view routerName)
{
    // Every title is downloaded at once and stays in memory.
    constexpr std::size_t kMaxTitles = 32;

    // Text that does not parse becomes an empty value, which has no part for this game and so ends
    // in the same error as a missing list.
    const Json root = json::Parse(text).value_or(Json());
    const Json* part = root.contains(routerName) ? GetPropertyAsDic(root, routerName) : nullptr;
    const Json* ads = part ? GetPropertyAsObjList(*part, "ads") : nullptr;
    if (!ads)
        return Error{"the cross-promotion router has no list for this game"};

    CrossPromoRouter router{.version = GetPropertyAsString(*part, "version")};
    for (const Json& entry : *ads) {
        const std::string id = ToText(entry);
        const Json* title = GetPropertyAsDic(root, id);
        if (!title)
            return Error{"the cross-promotion router lists a title that it does not describe"};
        const std::optional<bool> enabled = GetPropertyAsBool(*title, "enabled", false);
        const std::optional<int> width = GetPropertyAsInt(*title, "width", 0);
        const std::optional<int> height = GetPropertyAsInt(*title, "height", 0);
        // Tested before the enabled flag, so a malformed number in a disabled title also rejects
        // the document.
        if (!enabled || !width || !height)
            return Error{"a title of the cross-promotion router has a malformed number"};
        // Past the limit the loop still runs on, so later entries are checked though not kept.
        if (!*enabled || router.titles.size() == kMaxTitles)
            continue;
        // The index is the size before the push, which leaves no gaps: with the second of three
        // titles disabled, the first gets 0 and the third gets 1.
        router.titles.push_back({.ad_id = id,
                                 .index = static_cast<int>(router.titles.size()),
                                 .storeLink = GetPropertyAsString(*title, "storelink").value_or(""),
                                 .url = GetPropertyAsString(*title, "url").value_or(""),
                                 .width = *width,
                                 .height = *height,
                                 .gifName = GetPropertyAsString(*title, "name").value_or("")});
    }
    return router;
}

} // namespace zarnok
