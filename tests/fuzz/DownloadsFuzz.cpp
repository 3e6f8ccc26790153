// The readers of what the content storage sends: animations, the router, promotion metadata and the country index.

#include "frame/config/GameConfigs.h"
#include "platform/codec/Gif.h"
#include "services/cross_promotion/CrossPromoRouter.h"
#include "services/cross_promotion/library/QLVPromoDataParser.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zarnok;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto frames = gif::Decode(bytes)) {
        for (const gif::Frame& frame : *frames) {
            if (frame.picture.rgba.size() != std::size_t{4} * frame.picture.width * frame.picture.height)
                std::abort();
        }
    }
    (void)CrossPromoRouter::Parse(bytes, "r");
    (void)QLVPromoDataParser::ParseMetaData(bytes, {"r", "1.0", "en", {1280, 720}});
    GameConfigs::IsValidCountryIndex(bytes);
    return 0;
}
