#pragma once

#include "platform/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarnok {

/// One promoted title.
struct CrossPromoObject {
    std::string ad_id;
    /// Among the enabled titles. It names the title's cache folder, its frames and its carousel item.
    int index = 0;
    std::string storeLink;
    std::string url;
    int width = 0;
    int height = 0;
    /// The caption.
    std::string gifName;
};

/// What the router document says to this game.
struct CrossPromoRouter {
    std::optional<std::string> version;
    /// The enabled ones, in display order.
    std::vector<CrossPromoObject> titles;

    /// `routerName` is the key of this game's part. One malformed title spoils the whole document.
    static Result<CrossPromoRouter> Parse(std::string_view text, std::string_view routerName);
};

} // namespace zarnok
