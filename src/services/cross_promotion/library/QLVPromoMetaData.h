#pragma once

#include "platform/codec/Digest.h"
#include "platform/scene/Geometry.h"

#include <string>
#include <vector>

namespace zarnok {

struct QLVPromoTexture {
    std::string URL;
    Vec2 Resolution;

    /// 32 bits of the address's digest, so that nothing a server says becomes part of a path.
    std::string LocalFileName() const { return digest::Hex(digest::Md5(URL).substr(0, 4)); }
};

struct QLVPromoAd {
    std::string Name;
    QLVPromoTexture IconTexture;
    QLVPromoTexture FullScreenTexture;
    std::string StoreURL;
};

struct QLVPromoIconConfig {
    std::string FirstAd;
};

struct QLVPromoMetaData {
    bool IsSystemEnabled = false;
    std::string PressToPlayString;
    QLVPromoIconConfig launchButtonMeta;
    std::vector<QLVPromoAd> allAds;
};

} // namespace zarnok
