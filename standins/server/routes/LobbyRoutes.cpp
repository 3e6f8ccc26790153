/*
 * Lets players open, find or quickly join an online room, and gives each admitted player a token
 * for the relay. The lobby routes turn the request and the server's options into RoomRules, ask
 * the one shared Relay for an admission, and have Answer turn that into a reply. A tester's route
 * cuts a player off through the same relay.
 */
#include "standins/server/Server.h"
#include "standins/server/relay/Relay.h"

#include <algorithm>

namespace zarnok::server {
namespace {

/// The options are read when a room opens, and hold for its life.
RoomRules RulesFor(Server& server, const Request& request)
{
    // A missing version counts as 0. The frame option is forced into 1 to 60, so 0 becomes 1 and
    // 100 becomes 60.
    return {.gameId = request.Param("gameId"),
            .version = request.IntParam("gameVersion").value_or(0),
            .framePerUpdate = std::clamp<std::int64_t>(server.IntOption("framePerUpdate", 1), 1, 60),
            .waiting = std::chrono::seconds(server.IntOption("waitingSeconds", 60)),
            .delay = std::chrono::milliseconds(server.IntOption("relayDelayMilliseconds", 0))};
}

Reply Answer(const Relay& relay, const Relay::Admission& admission)
{
    // An empty token is the sign of a refusal.
    if (admission.token.empty())
        return Refusal(400, 400, admission.refusal);
    return Success({{"domain", "127.0.0.1"},
                    {"port", relay.Port()},
                    {"token", admission.token},
                    {"expiredTime", Now() + std::chrono::milliseconds(Room::kTicketLife).count()}});
}

// Playing online needs no account, so the game key is enough.
void AddRoutes(Server& server)
{
    // The handlers share ownership, which keeps the relay alive after this function returns and
    // lets one route find rooms that another opened.
    const auto relay = std::make_shared<Relay>();
    server.Route("POST /lobby/room/create", Access::Game, [&server, relay](const Request& request) {
        return Answer(*relay, relay->Create(RulesFor(server, request)));
    });
    server.Route("POST /lobby/room/find", Access::Game, [&server, relay](const Request& request) {
        return Answer(*relay, relay->Find(RulesFor(server, request), request.Param("room")));
    });
    server.Route("POST /lobby/room/quick_join", Access::Game, [&server, relay](const Request& request) {
        return Answer(*relay, relay->QuickJoin(RulesFor(server, request)));
    });
    server.Route("POST /control/cut", Access::Tester, [relay](const Request& request) {
        // Player "1" is index 0; any other value means index 1.
        relay->Cut(request.Param("player") == "1" ? 0 : 1);
        return Reply{};
    });
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
