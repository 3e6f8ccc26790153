/*
 * Turns game-services calls into form posts to a server and its JSON answers into the sdk types.
 * Authenticate keeps the session and the user, and writes the player's name to a consent file that
 * lets a later silent sign-in through. Post puts the game key and the current session into the
 * headers, and Ask sends such a request and parses the answer. Score pages carry a token from
 * which LoadMoreScores asks for the next rows.
 */
#include "standins/sdks/GameServicesStandIn.h"

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/MainThread.h"
#include "platform/storage/Files.h"

namespace zarnok::standin {
namespace {

// A phone keeps this outside the app, so it is not among the preferences.
files::Path ConsentFile()
{
    return files::DataFolder() / "sdk" / "game-services-user";
}

std::string Url(std::string_view operation)
{
    return fmt::format("https://{}/game-services/{}", settings::GetString("gameServicesHost", "127.0.0.1:8443"),
                       operation);
}

// A failed request and a body that is not a JSON object both become null, so callers have one case
// to handle.
Json BodyOf(const http::Response& response)
{
    return response ? json::ParseObject(response.body).value_or(Json()) : Json();
}

sdk::ScoreEntry ReadScore(const Json& entry)
{
    return {json::GetInt(entry, "rank"), json::GetInt64(entry, "value"), json::GetString(entry, "user")};
}

sdk::ScorePage ReadPage(const Json& answer, const sdk::LeaderboardQuery& query)
{
    // An empty array still makes a valid page, which tells a board without scores from a failed
    // request.
    sdk::ScorePage page{.valid = json::Member(answer, "scores").is_array()};
    for (const Json& entry : json::Array(answer, "scores"))
        page.scores.push_back(ReadScore(entry));
    if (const Json& own = json::Member(answer, "own"); own.is_object())
        page.playerScore = ReadScore(own);
    // With `first` 20, ten scores and `total` 45, the next page starts at 30. With `first` 40 and
    // five scores, 45 is not below 45, so the page gets no token and paging ends.
    if (const auto next = json::GetInt(answer, "first") + std::ssize(page.scores); next < json::GetInt(answer, "total"))
        page.nextPage = {query, std::to_string(next)};
    return page;
}

} // namespace

void GameServicesStandIn::Initialize(const Configuration& configuration)
{
    // While this is false, GetAnotherServerAuthCode answers with an empty code and asks nobody.
    _mayIssueAuthCodes = configuration.requestServerAuthCode;
}

void GameServicesStandIn::Authenticate(bool silent, std::function<void(bool)> done)
{
    const auto name = settings::GetString("playerName");
    // A silent sign-in needs a consent file that holds the current name, so changing "playerName"
    // calls for a new sign-in that is not silent.
    if (const auto consented = files::Read(ConsentFile()); silent && (!consented || *consented != name))
        return mainthread::Post([done] { done(false); });

    Ask("sign-in", {{"name", name}, {"friends", settings::GetString("playerFriends")}},
        [this, name, done](const Json& answer) {
            // An answer without a session, which includes a failed request, leaves the previous
            // `_session` and `_user` untouched.
            const auto session = json::GetString(answer, "session");
            if (session.empty())
                return done(false);
            _session = session;
            _user = {json::GetString(answer, "id"), json::GetString(answer, "name")};
            // The sign-in stands even if this fails, but a later silent one may then be refused.
            if (const auto written = files::Replace(ConsentFile(), name); !written)
                Warn("game services: {}", written.error().message);
            done(true);
        });
}

void GameServicesStandIn::GetAnotherServerAuthCode(bool reauthenticateIfNeeded, std::function<void(std::string)> done)
{
    if (!_mayIssueAuthCodes)
        return done({});
    // The second call passes false, so a refused sign-in cannot start another round. It then asks
    // for the code with whatever session there is.
    if (!_user && reauthenticateIfNeeded)
        return Authenticate(false, [this, done](bool) { GetAnotherServerAuthCode(false, done); });
    // The interface allows any thread here, so this answers off the main one to hold callers to that.
    http::SendInBackground(Post("auth-code", {}), [done = std::move(done)](const http::Response& response) {
        done(json::GetString(BodyOf(response), "code"));
    });
}

void GameServicesStandIn::SignOut()
{
    // The server is not told. Without the consent file the next silent sign-in is refused, even if
    // the name is still the same.
    _user.reset();
    _session.clear();
    if (const auto deleted = files::Delete(ConsentFile()); !deleted)
        Warn("game services: {}", deleted.error().message);
}

void GameServicesStandIn::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                      std::function<void(bool)> done)
{
    // Any JSON object counts as success, whatever it contains.
    Ask("report", {{"board", leaderboardId}, {"value", std::to_string(score)}},
        [done](const Json& answer) { done(answer.is_object()); });
}

void GameServicesStandIn::LoadScores(const sdk::LeaderboardQuery& query, std::function<void(sdk::ScorePage)> done)
{
    // The first page is asked for like a later one, with a made-up token. Its position is the word
    // "player" for a centred page and otherwise a row number as text, as in the tokens from
    // ReadPage.
    LoadMoreScores({query, query.start == sdk::LeaderboardStart::PlayerCentered ? "player" : "0"}, query.rows,
                   std::move(done));
}

void GameServicesStandIn::LoadMoreScores(const sdk::ScorePageToken& token, int rows,
                                         std::function<void(sdk::ScorePage)> done)
{
    // Indexed by the value of `timeSpan`, so the order has to match that enum. A value past the
    // end makes `at` throw.
    static constexpr std::array kSpans{"daily", "weekly", "all-time"};
    const sdk::LeaderboardQuery& query = token.query;
    Ask("scores",
        {{"board", query.leaderboardId},
         {"collection", query.collection == sdk::LeaderboardCollection::Social ? "social" : "public"},
         {"span", kSpans.at(static_cast<std::size_t>(query.timeSpan))},
         {"first", token.position},
         {"rows", std::to_string(rows)}},
        [query, done](const Json& answer) { done(ReadPage(answer, query)); });
}

void GameServicesStandIn::LoadUsers(const std::vector<std::string>& ids,
                                    std::function<void(std::vector<sdk::UserProfile>)> done)
{
    // The ids "a" and "b" travel as "a,b" in one field. A failed request gives an empty list, not
    // an error.
    Ask("profiles", {{"ids", fmt::to_string(fmt::join(ids, ","))}}, [done](const Json& answer) {
        std::vector<sdk::UserProfile> profiles;
        for (const Json& profile : json::Array(answer, "profiles"))
            profiles.push_back({json::GetString(profile, "id"), json::GetString(profile, "name")});
        done(std::move(profiles));
    });
}

void GameServicesStandIn::ShowLeaderboard(const std::string& leaderboardId)
{
    device::OpenUrl(Url("board?" + http::Encode({{"board", leaderboardId}})));
}

http::Request GameServicesStandIn::Post(std::string_view operation, const http::Fields& fields) const
{
    auto request = http::PostForm(Url(operation), fields);
    request.headers.emplace_back("X-Game", settings::GetString("gameKey"));
    request.headers.emplace_back("X-Session", _session);
    return request;
}

void GameServicesStandIn::Ask(std::string_view operation, const http::Fields& fields,
                              std::function<void(const Json&)> done)
{
    http::Send(this, Post(operation, fields),
               [done = std::move(done)](const http::Response& response) { done(BodyOf(response)); });
}

} // namespace zarnok::standin
