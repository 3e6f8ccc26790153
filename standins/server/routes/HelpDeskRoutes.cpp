// The service behind the help-desk stand-in: articles, tickets, and an agent who answers every ticket.

#include "standins/server/Crypto.h"
#include "standins/server/Files.h"
#include "standins/server/Server.h"

namespace zarnok::server {
namespace {

/// The option "helpDeskReplySeconds" overrides it.
constexpr std::int64_t kReplySeconds = 20;

// AddRoutes numbers these in order from 7000000001, so the first name gets that id and the eighth
// gets 7000000008. A name put in the middle would shift the ids after it; add new ones at the end.
constexpr const char* kCustomFields[] = {"zendesk_advertisingId", "zendesk_playerid",        "zendesk_gdpr",
                                         "zendesk_deviceModel",   "zendesk_operatingSystem", "zendesk_gamename",
                                         "zendesk_gameVersion",   "zendesk_typeAge"};

Json Texts(const Request& request)
{
    // A missing file makes value() throw, so no route here answers with half its texts.
    const Json all = Json::parse(ReadSourceFile("standins/server/content/help_desk.json").value());
    // A language without texts of its own falls back to English. The fallback is evaluated in
    // either case, so "en" must be in the file even when the asked language is found.
    return all.value(request.Param("language"), all.at("en"));
}

Reply ListArticles(Server&, const Request& request)
{
    const Json texts = Texts(request);
    const std::string category = request.Param("category");
    Json articles = Json::array();
    for (const Json& article : texts.at("articles")) {
        // An empty category lists all articles.
        if (category.empty() || article.at("category") == category)
            articles.push_back(article);
    }
    return Document({{"articles", articles}});
}

/// A user's first ticket gives them the identity under which they find all of theirs.
Reply CreateTicket(Server& server, const Request& request)
{
    if (request.Param("message").empty())
        return HttpError(400, "The message is empty");
    // The identity sent is kept only if a ticket already carries it. An unknown one is replaced by
    // a random one, so a caller cannot pick an identity; the answer returns the one in force for
    // use in later requests.
    std::string identity = request.Header("x-identity");
    if (!server.Db().QueryOne("SELECT 1 FROM help_tickets WHERE identity = ?", {identity}))
        identity = RandomHex(48);
    // Now() counts milliseconds, hence the factor: with the default, the reply falls due 20,000
    // after the ticket.
    const std::int64_t replyAt = Now() + 1000 * server.IntOption("helpDeskReplySeconds", kReplySeconds);
    server.Db().Run("INSERT INTO help_tickets (identity, message, form, reply, reply_at) VALUES (?, ?, ?, ?, ?)",
                    {identity, request.Param("message"), request.body, Texts(request).value("reply", ""), replyAt});
    return Document({{"identity", identity}});
}

// No job delivers the agent's reply. CreateTicket stores it along with the ticket, and here it
// stays hidden, and the ticket not unread, until reply_at has passed.
Reply ListTickets(Server& server, const Request& request)
{
    Json tickets = Json::array();
    for (const Row& row : server.Db().Query(
             "SELECT id, message, reply, reply_at, is_read FROM help_tickets WHERE identity = ? ORDER BY id DESC",
             {request.Header("x-identity")})) {
        const bool answered = row.Int(3) <= Now();
        tickets.push_back({{"id", row.Int(0)},
                           {"message", row.Text(1)},
                           {"reply", answered ? row.Text(2) : ""},
                           {"unread", answered && row.Int(4) == 0}});
    }
    return Document({{"tickets", tickets}});
}

Reply MarkAsRead(Server& server, const Request& request)
{
    // Tickets still waiting for their reply are left out; marked now, they would never show as
    // unread once the reply appears.
    server.Db().Run("UPDATE help_tickets SET is_read = 1 WHERE identity = ? AND reply_at <= ?",
                    {request.Header("x-identity"), Now()});
    return Document(Json::object());
}

// The routes are public because the two application ids are checked here, before the handler runs.
// The server is held by reference and must outlive its routes.
void RouteForTheApp(Server& server, std::string_view pattern, Reply (*handler)(Server&, const Request&))
{
    server.Route(pattern, Access::Public, [&server, handler](const Request& request) {
        if (server.Settings()["helpDeskAppId"] != request.Header("x-app-id") ||
            server.Settings()["helpDeskClientId"] != request.Header("x-client-id"))
            return HttpError(401, "Unknown application");
        return handler(server, request);
    });
}

void AddRoutes(Server& server)
{
    server.Db().Script(R"(CREATE TABLE IF NOT EXISTS help_tickets (
        id INTEGER PRIMARY KEY, identity TEXT NOT NULL, message TEXT NOT NULL, form TEXT NOT NULL,
        reply TEXT NOT NULL, reply_at INTEGER NOT NULL, is_read INTEGER NOT NULL DEFAULT 0))");
    // emplace leaves a value that is already set as it is.
    server.Settings().emplace("helpDeskAppId", RandomHex(48));
    server.Settings().emplace("helpDeskClientId", "help_client_" + RandomHex(20));
    for (std::int64_t id = 7'000'000'001; const char* field : kCustomFields)
        server.Settings().emplace(field, std::to_string(id++));

    RouteForTheApp(server, "GET /help-desk/articles", ListArticles);
    RouteForTheApp(server, "POST /help-desk/tickets", CreateTicket);
    RouteForTheApp(server, "GET /help-desk/tickets", ListTickets);
    RouteForTheApp(server, "POST /help-desk/read", MarkAsRead);
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
