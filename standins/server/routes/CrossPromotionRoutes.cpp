// The content storage's router of promoted titles, and their animations.

#include "standins/server/Files.h"
#include "standins/server/Server.h"

#include <fmt/format.h>

namespace zarnok::server {
namespace {

// Both the routes and the addresses in the router's document are built from this, which keeps them
// in step.
constexpr std::string_view kFolder = "/CorvaneStandalone/Image/cpp";

// The id serves as the key in the router's document, the name of the GIF in its address and on
// disk, and the end of the store link. Changing one means renaming the file as well.
struct Title {
    std::string id;
    std::string name;
};

const Title kTitles[] = {{"comet_courier", "Comet Courier"},
                         {"turbo_heron", "Turbo Heron"},
                         {"deep_lantern", "Deep Lantern"},
                         {"pogo_peaks", "Pogo Peaks"}};

/// The option "promoVersion" is the router's version, and "promoDisabled" names a title that is switched off.
Reply Router(Server& server)
{
    Json root = {{"zarnok2_router", {{"version", server.IntOption("promoVersion", 1)}, {"ads", Json::array()}}}};
    for (const Title& title : kTitles) {
        // Each title goes in twice: its id in the list of ads, and its details under that id at
        // the top level. A disabled title stays in both, with "enabled" at 0.
        root["zarnok2_router"]["ads"].push_back(title.id);
        root[title.id] = {{"name", title.name},
                          {"enabled", server.Option("promoDisabled") == title.id ? 0 : 1},
                          {"url", server.Url(fmt::format("{}/{}.gif", kFolder, title.id))},
                          {"width", 128},
                          {"height", 72},
                          {"storelink-android", "market://details?id=com.quiltan." + title.id}};
    }
    return Document(root);
}

Reply Animation(const Title& title)
{
    const auto bytes = ReadSourceFile(fmt::format("standins/server/content/promo/{}.gif", title.id));
    return bytes ? Reply{.contentType = "image/gif", .body = *bytes} : HttpError(404);
}

void AddRoutes(Server& server)
{
    server.Route(fmt::format("GET {}/RouterMetaS.json", kFolder), Access::Public,
                 [&server](const Request&) { return Router(server); });
    // The handler keeps a reference to the title, which works because kTitles lives as long as the
    // program. A copy local to the loop would dangle.
    for (const Title& title : kTitles)
        server.Route(fmt::format("GET {}/{}.gif", kFolder, title.id), Access::Public,
                     [&title](const Request&) { return Animation(title); });
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
