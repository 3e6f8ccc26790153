/*
 * Feeds arbitrary bytes to the promotion readers: the router, the metadata, the GIF decoder and
 * the cache of title frames. Refused input is fine, but whatever is accepted must be consistent.
 */
#include "platform/storage/Files.h"
#include "services/cross_promotion/CrossPromoCache.h"
#include "services/cross_promotion/CrossPromoRouter.h"
#include "services/cross_promotion/library/QLVPromoDataParser.h"
#include "tests/fuzz/Fuzz.h"

#include <fstream>

namespace zarnok {
namespace {

void CheckFrames(const Result<std::vector<gif::Frame>>& frames)
{
    if (!frames)
        return;
    // Success promises at least one frame, each with four bytes per pixel. The product starts as
    // size_t so that large dimensions don't overflow an int.
    Check(!frames->empty());
    for (const auto& [picture, delay] : *frames)
        Check(picture.rgba.size() == std::size_t{4} * picture.width * picture.height && delay >= 0);
}

/// The first line is the delay file and the rest is the first frame.
void ReadAsCachedTitle(std::string_view input)
{
    const auto folder = files::DataFolder() / "CrossPromo/0";
    const auto lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos || !files::CreateFolder(folder))
        return;
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before they are read.
    std::ofstream(folder / "CrossPromo_delay.txt") << input.substr(0, lineEnd);
    std::ofstream(folder / "CrossPromo_0.png") << input.substr(lineEnd + 1);
    CheckFrames(promo_cache::ReadTitle(0));
}

} // namespace

void Fuzz(std::string_view input)
{
    if (const auto router = CrossPromoRouter::Parse(input, "router"))
        for (int index = 0; const CrossPromoObject& title : router->titles)
            Check(title.index == index++);
    std::ignore = QLVPromoDataParser::ParseMetaData(input, {"router", "1.0", "en", {1280, 720}});
    CheckFrames(gif::Decode(input));
    ReadAsCachedTitle(input);
}

} // namespace zarnok
