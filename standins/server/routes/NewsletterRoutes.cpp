// The newsletter: the sign-up template, and the backend's look-up in the mailing list.

#include "standins/server/Crypto.h"
#include "standins/server/Files.h"
#include "standins/server/Server.h"

namespace zarnok::server {
namespace {

Reply Template(const Request&)
{
    const auto text = ReadSourceFile("standins/server/content/subscribe_template.json");
    return text ? Reply{.contentType = "application/json", .body = *text} : HttpError(404);
}

/// The option "mailingList" holds the subscribed addresses, separated by commas. The mailing service's own answer
/// travels as a text inside the envelope.
Reply LookUp(Server& server, const Request& request)
{
    const std::string mail = request.Param("mail");
    const std::string list = ',' + server.Option("mailingList").value_or("") + ',';
    if (list.find(',' + mail + ',') != std::string::npos)
        return Success(Json{{"email_address", mail}, {"status", "subscribed"}}.dump());
    return Success(
        Json{{"title", "Resource Not Found"}, {"status", 404}, {"detail", "The address is not on the list."}}.dump());
}

void AddRoutes(Server& server)
{
    server.Settings().emplace("customerDataKey", "eu1-" + RandomHex(32));
    server.Settings().emplace("customerDataSecret", RandomHex(64));
    server.Route("GET /CorvaneStandalone/Configuration/mParticle_subscribe_data.json", Access::Game, Template);
    server.Route("GET /api/common/mailchimp/subscribed/{mail}", Access::Game,
                 std::bind_front(LookUp, std::ref(server)));
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
