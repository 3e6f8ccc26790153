// The far side of the game-services stand-in: users, server auth codes and leaderboards.

#include "standins/server/routes/GameServicesRoutes.h"

#include "standins/server/Crypto.h"
#include "standins/server/Server.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace zarnok::server {
namespace {

// In milliseconds, like Now() and the lifetime below.
constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
constexpr std::int64_t kAuthCodeLifetime = 10 * 60 * 1000;
constexpr std::int64_t kMaxRows = 100;

// Friends are kept by name, not id, so a friend can be listed before that user has ever signed in.
// Scores have no key: each report stays as a row of its own, and the rowid tells the order of
// arrival.
constexpr auto kSchema = R"(
    CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS friends (user TEXT NOT NULL, name TEXT NOT NULL, PRIMARY KEY (user, name));
    CREATE TABLE IF NOT EXISTS sessions (digest TEXT PRIMARY KEY, user TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS auth_codes (digest TEXT PRIMARY KEY, user TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        board TEXT NOT NULL, user TEXT NOT NULL, value INTEGER NOT NULL, time INTEGER NOT NULL))";

// Each user's best since a time; of two equal scores, the one reported first ranks higher.
constexpr auto kRanking = R"(
    SELECT user, value FROM (
        SELECT user, value, rowid AS arrival, ROW_NUMBER() OVER (PARTITION BY user ORDER BY value DESC, rowid) AS nth
        FROM scores WHERE board = ?1 AND time >= ?2)
    WHERE nth = 1 AND (?3 OR user = ?4
                       OR user IN (SELECT id FROM users JOIN friends USING (name) WHERE friends.user = ?4))
    ORDER BY value DESC, arrival)";

// An empty list gives no items, but neighbouring commas give an empty one: "a,,b" becomes "a", ""
// and "b". Spaces are not trimmed.
std::vector<std::string> SplitAtCommas(const std::string& list)
{
    std::vector<std::string> items;
    for (const auto item : std::views::split(list, ','))
        items.emplace_back(item.begin(), item.end());
    return items;
}

// A phone vouches for its owner's account; here the name in the settings does.
Reply SignIn(Database& db, const Request& request)
{
    const auto name = request.Param("name");
    if (name.empty())
        return HttpError(401, "No account on this device");
    // A known name keeps its first id, because the UNIQUE name turns this insert into nothing.
    db.Run("INSERT OR IGNORE INTO users VALUES (?, ?)", {RandomHex(20), name});
    const auto user = db.QueryOne("SELECT id FROM users WHERE name = ?", {name})->Text(0);

    // A request that names "friends" replaces the whole list, so an empty one clears it. Without
    // the field the old list stays.
    if (request.params.contains("friends"))
        db.Run("DELETE FROM friends WHERE user = ?", {user});
    for (const auto& friendName : SplitAtCommas(request.Param("friends")))
        db.Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {user, friendName});

    // Only the digest is stored, and ForUser hashes what the client sends to find it again.
    // Earlier sessions of the user stay valid.
    const auto session = RandomHex(48);
    db.Run("INSERT INTO sessions VALUES (?, ?)", {Sha256(session), user});
    return Document({{"id", user}, {"name", name}, {"session", session}});
}

Reply IssueAuthCode(Database& db, const std::string& user, const Request&)
{
    const auto code = RandomHex(48);
    db.Run("INSERT INTO auth_codes VALUES (?, ?, ?)", {Sha256(code), user, Now() + kAuthCodeLifetime});
    return Document({{"code", code}});
}

Reply ReportScore(Database& db, const std::string& user, const Request& request)
{
    const auto value = request.IntParam("value");
    if (!value || *value < 0)
        return HttpError(400, "Not a score");
    // A lower score is stored too. The ranking picks the best row of the span asked for, so the
    // best of a day can differ from the best of all time.
    db.Run("INSERT INTO scores VALUES (?, ?, ?, ?)", {request.Param("board"), user, *value, Now()});
    return Document(Json::object());
}

std::int64_t StartOfSpan(const std::string& span)
{
    // Whole days since the epoch, so days begin at midnight UTC. For "weekly", day 10, a Sunday,
    // goes back (10 + 3) % 7 = 6 days to Monday, day 4. A span that is neither daily nor weekly
    // starts at 0 and takes in all scores.
    const auto today = Now() / kDay;
    if (span == "daily")
        return today * kDay;
    // Weeks begin on Monday, and day 0 was a Thursday.
    return span == "weekly" ? (today - (today + 3) % 7) * kDay : 0;
}

Reply LoadScores(Database& db, const std::string& user, const Request& request)
{
    // Becomes ?3 of the ranking: 1 lets all users through, 0 only this user and the friends on
    // their list.
    const std::int64_t everyone = request.Param("collection") != "social";
    const auto ranking =
        db.Query(kRanking, {request.Param("board"), StartOfSpan(request.Param("span")), everyone, user});
    const std::int64_t total = std::ssize(ranking);
    const auto entry = [&](std::int64_t index) {
        return Json{{"rank", index + 1}, {"user", ranking[index].Text(0)}, {"value", ranking[index].Int(1)}};
    };

    // Equals `total` when the user has no score in this ranking; the checks below depend on that.
    const auto own = std::ranges::find(ranking, user, [](const Row& row) { return row.Text(0); }) - ranking.begin();
    const auto rows = std::clamp<std::int64_t>(request.IntParam("rows").value_or(1), 1, kMaxRows);
    auto first = std::clamp<std::int64_t>(request.IntParam("first").value_or(0), 0, total);
    // Puts the player in the middle of the page: at index 10 with 5 rows it starts at 8 and ends
    // at 12. Near the top it starts at 0, and a player without a score gets an empty page.
    if (request.Param("first") == "player")
        first = own == total ? total : std::max<std::int64_t>(0, own - rows / 2);

    Json page{{"first", first}, {"total", total}, {"scores", Json::array()}};
    for (auto index = first; index < std::min(total, first + rows); ++index)
        page["scores"].push_back(entry(index));
    // Sent even when the player's entry lies outside the page.
    if (own < total)
        page["own"] = entry(own);
    return Document(page);
}

Reply LoadProfiles(Database& db, const std::string&, const Request& request)
{
    auto profiles = Json::array();
    for (const auto& id : SplitAtCommas(request.Param("ids"))) {
        // Unknown ids are left out, so the reply can be shorter than the request and has to be
        // matched by id.
        if (const auto row = db.QueryOne("SELECT name FROM users WHERE id = ?", {id}))
            profiles.push_back({{"id", id}, {"name", row->Text(0)}});
    }
    return Document({{"profiles", profiles}});
}

/// The platform's own leaderboard screen, as plain text for a browser.
Reply ShowBoard(Database& db, const Request& request)
{
    Reply reply;
    int rank = 0;
    // All time and all users: with ?3 at 1, the user in ?4 has no effect.
    for (const Row& row : db.Query(kRanking, {request.Param("board"), 0, 1, ""})) {
        const auto name = db.QueryOne("SELECT name FROM users WHERE id = ?", {row.Text(0)}).value().Text(0);
        reply.body += fmt::format("{:>4}  {:>10}  {}\n", ++rank, row.Int(1), name);
    }
    return reply;
}

// Wraps a handler so that it runs only with a known session. The user comes from the session's
// row, never from a parameter, so a request cannot act for somebody else by naming them.
Server::Handler ForUser(Database& db, Reply (*handler)(Database&, const std::string& user, const Request&))
{
    return [&db, handler](const Request& request) {
        const auto row =
            db.QueryOne("SELECT user FROM sessions WHERE digest = ?", {Sha256(request.Header("x-session"))});
        return row ? handler(db, row->Text(0), request) : HttpError(401, "Not signed in");
    };
}

void AddRoutes(Server& server)
{
    auto& db = server.Db();
    db.Script(kSchema);
    // The host is overwritten at each start, while emplace leaves a name or friends list that is
    // already set.
    server.Settings()["gameServicesHost"] = server.Host();
    server.Settings().emplace("playerName", "Player One");
    server.Settings().emplace("playerFriends", "");

    server.Route("POST /game-services/sign-in", Access::Game, std::bind_front(SignIn, std::ref(db)));
    // Public applies to the route only: ForUser does the session check for this one and the next
    // three.
    server.Route("POST /game-services/auth-code", Access::Public, ForUser(db, IssueAuthCode));
    server.Route("POST /game-services/report", Access::Public, ForUser(db, ReportScore));
    server.Route("POST /game-services/scores", Access::Public, ForUser(db, LoadScores));
    server.Route("POST /game-services/profiles", Access::Public, ForUser(db, LoadProfiles));
    server.Route("GET /game-services/board", Access::Public, std::bind_front(ShowBoard, std::ref(db)));
}

const RouteGroup group(AddRoutes);

} // namespace

std::optional<std::string> RedeemAuthCode(Database& db, std::string_view code)
{
    // Reading and deleting in one statement makes a code good for one attempt. An expired code is
    // deleted as well, and then refused.
    const auto row = db.QueryOne("DELETE FROM auth_codes WHERE digest = ? RETURNING user, expires", {Sha256(code)});
    if (!row || row->Int(1) < Now())
        return std::nullopt;
    return row->Text(0);
}

} // namespace zarnok::server
