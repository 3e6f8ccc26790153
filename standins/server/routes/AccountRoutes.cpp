// The studio's accounts: sign-in with a game-services auth code, and what the backend knows about a player.

#include "standins/server/Crypto.h"
#include "standins/server/Server.h"
#include "standins/server/routes/GameServicesRoutes.h"

namespace zarnok::server {
namespace {

constexpr int kAuthFailed = 140;
// In seconds, as is the option that overrides it; the factor 1000 in SignIn turns it into the
// milliseconds of Now().
constexpr std::int64_t kTokenLifetimeSeconds = 30 * 24 * 60 * 60;

Reply SignIn(Server& server, const Request& request)
{
    // This comes before the auth code is redeemed, because redeeming deletes the code: a wrong
    // game key leaves it usable.
    if (!server.IsGameKey(request.Param("gameKey")))
        return Refusal(401, kAuthFailed, "Unknown game key");
    auto& db = server.Db();
    const auto user = RedeemAuthCode(db, request.Param("authCode"));
    if (!user)
        return Refusal(401, kAuthFailed, "Unknown auth code");

    // For a returning user the UNIQUE column makes this insert do nothing and the new random id is
    // dropped. The query after it therefore finds a row in both cases, and a player keeps the id
    // of the first sign-in.
    db.Run("INSERT OR IGNORE INTO players (id, user) VALUES (?, ?)", {RandomHex(24), *user});
    const auto player = db.QueryOne("SELECT id FROM players WHERE user = ?", {*user})->Text(0);
    const auto expires = Now() + 1000 * server.IntOption("tokenLifetime", kTokenLifetimeSeconds);
    return Success({{"accessToken", server.IssueToken(player, expires)},
                    {"refreshToken", RandomHex(48)},
                    {"expireDate", FormatDate(expires)},
                    {"time", std::to_string(Now())}});
}

Reply GetAge(Database& db, const Request& request)
{
    // The column's default of -1 comes back until SetAge has stored an age.
    return Success(db.QueryOne("SELECT age FROM players WHERE id = ?", {request.playerId}).value().Int(0));
}

Reply SetAge(Database& db, const Request& request)
{
    const auto age = request.IntParam("age");
    // Both 0 and 150 pass. Negative numbers do not, so a player cannot return to the unset -1.
    if (!age || *age < 0 || *age > 150)
        return Refusal(400, 400, "Not an age");
    db.Run("UPDATE players SET age = ? WHERE id = ?", {*age, request.playerId});
    return Success(*age);
}

Reply SetAdvertisingId(Database& db, const Request& request)
{
    const auto id = request.Param("advertisingId");
    db.Run("UPDATE players SET advertising_id = ? WHERE id = ?", {id, request.playerId});
    return Success(id);
}

void AddRoutes(Server& server)
{
    auto& db = server.Db();
    // Runs before the routes are added, since their handlers expect the table. SignIn relies on
    // `user` being UNIQUE to keep one player per user.
    db.Script(R"(CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, user TEXT NOT NULL UNIQUE, age INTEGER NOT NULL DEFAULT -1, advertising_id TEXT))");

    // Open to callers without a token, since this is where they get one; SignIn checks the game
    // key itself. std::ref makes the handler refer to the server instead of copying it.
    server.Route("POST /tavsso/api/auth/google", Access::Public, std::bind_front(SignIn, std::ref(server)));
    // Nothing here can check that platform's signatures, so nobody gets in this way.
    server.Route("POST /tavsso/api/auth/apple", Access::Public,
                 [](const Request&) { return Refusal(401, kAuthFailed, "Unverifiable identity"); });

    server.Route("GET /api/games/players/me", Access::Player,
                 [](const Request& request) { return Success({{"playerId", request.playerId}}); });
    server.Route("GET /api/games/players/me/age", Access::Player, std::bind_front(GetAge, std::ref(db)));
    server.Route("PUT /api/games/players/me/age", Access::Player, std::bind_front(SetAge, std::ref(db)));
    server.Route("POST /api/games/players/advertising", Access::Player,
                 std::bind_front(SetAdvertisingId, std::ref(db)));
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
