// What an app asks for at its start: the time, the configuration files, and whether anything has changed.

#include "standins/server/Files.h"
#include "standins/server/Server.h"

namespace zarnok::server {
namespace {

// Sent as it stands when the option "gameConfig" is unset. Nothing here parses it, so a slip in
// the JSON would show only in the app.
constexpr auto kGameConfig = R"({
  "RESPONSE": [{"country": "de", "age": "16", "upper": "16", "lower": "0"}],
  "configuration": {"uselocalname": "1", "name": "Zarnok 2", "enableadvancedcontrolsetting": "1"}
})";

/// The operator's document, or else the copy that ships with the app.
Server::Handler OptionOrShipped(Server& server, const char* option, const char* shippedFile)
{
    // The lookup runs at each request, not when the route is added. The two names are kept as bare
    // pointers, so callers must pass strings that outlive the handler, such as literals.
    return [&server, option, shippedFile](const Request&) {
        auto text = server.Option(option);
        if (!text)
            text = ReadSourceFile(shippedFile);
        return text ? Reply{.body = *text} : HttpError(404);
    };
}

// With a minimum of 120, version 100 is told that it is unsupported and that 120 is the version to
// have, while 130 is supported and gets its own number back. Without the option the minimum is 0.
Reply ForcedUpdate(Server& server, const Request& request)
{
    const auto version = request.IntParam("version");
    if (!version)
        return Refusal(400, 400, "The version is not a number");
    const auto minimum = server.IntOption("minimumVersion", 0);
    return Success({{"supported", *version >= minimum},
                    {"downloadUrl", server.Option("downloadUrl").value_or(server.Url("/games/zarnok-2/"))},
                    {"version", std::max(*version, minimum)}});
}

void AddRoutes(Server& server)
{
    // The milliseconds go out as a string, like the "time" of a sign-in.
    server.Route("POST /api/common/time", Access::Public,
                 [](const Request&) { return Success({{"time", std::to_string(Now())}}); });
    server.Route("GET /api/common/update/force/{platform}/{version}", Access::Game,
                 std::bind_front(ForcedUpdate, std::ref(server)));

    server.Route("GET /CorvaneStandalone/config.txt", Access::Public, [&server](const Request&) {
        return Reply{.body = server.Option("gameConfig").value_or(kGameConfig)};
    });
    server.Route("GET /CorvaneStandalone/controller_mapping.txt", Access::Public,
                 OptionOrShipped(server, "controllerMapping", "assets/Configs/controller_mapping.txt"));

    // This route and the two after it share one path and differ only in the action of the query,
    // so the query has to stay part of each pattern.
    server.Route("GET /wp-admin/admin-ajax.php?action=legals2-version", Access::Public, [&server](const Request&) {
        return Document({{"L", server.IntOption("legalVersion", 1)}, {"C", server.IntOption("countryVersion", 3)}});
    });
    server.Route("GET /wp-admin/admin-ajax.php?action=agegate", Access::Public,
                 OptionOrShipped(server, "countryIndex", "assets/Configs/country_regulation.json"));
    server.Route("GET /wp-admin/admin-ajax.php?action=latestarticle", Access::Public,
                 [&server](const Request&) { return Reply{.body = server.Option("latestArticle").value_or("1")}; });
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
