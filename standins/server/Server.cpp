#include "standins/server/Server.h"

#include "standins/server/Crypto.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace zarnok::server {
namespace {

constexpr int kAuthFailed = 140;
constexpr int kTokenInvalid = 141;
constexpr int kTokenExpired = 142;

/// Removes and returns what precedes the first `separator`, which goes too.
std::string_view Take(std::string_view& text, char separator)
{
    const auto head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

/// The values of the pattern's `{name}` segments, or nothing when the path does not fit.
std::optional<std::map<std::string, std::string>> MatchPath(std::string_view pattern, std::string_view path)
{
    std::map<std::string, std::string> values;
    while (!pattern.empty()) {
        const auto wanted = Take(pattern, '/');
        if (wanted.ends_with("...}")) {
            values.emplace(wanted.substr(1, wanted.size() - 5), path);
            return values;
        }
        const auto segment = Take(path, '/');
        if (wanted.starts_with('{') && !segment.empty())
            values.emplace(wanted.substr(1, wanted.size() - 2), segment);
        else if (wanted != segment)
            return std::nullopt;
    }
    return path.empty() ? std::optional(values) : std::nullopt;
}

std::string PatternOf(std::string_view method, std::string_view path, std::string_view queryName,
                      std::string_view queryValue)
{
    if (queryName.empty())
        return fmt::format("{} {}", method, path);
    return fmt::format("{} {}?{}={}", method, path, queryName, queryValue);
}

/// Requests that a test makes itself say so, or go to an address under /test/ that it made up: they are not the app's.
bool FromTester(const Request& request)
{
    return request.path.starts_with("/control/") || request.path.starts_with("/test/") ||
           !request.Header("x-test-call").empty();
}

} // namespace

Server::Server(const std::filesystem::path& stateFolder, std::string host, Json settings)
    : _host(std::move(host)), _settings(std::move(settings)), _database(stateFolder / "server.db")
{
    _database.Script(R"(
        CREATE TABLE IF NOT EXISTS options (name TEXT PRIMARY KEY, value TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT NULL))");

    for (const char* name : {"backendHost", "storageHost", "siteHost", "helpHost", "shopHost"})
        _settings[name] = _host;
    _settings.emplace("gameKey", fmt::format("{}-{}-{}-{}-{}", RandomHex(8), RandomHex(4), RandomHex(4), RandomHex(4),
                                             RandomHex(12)));
}

void Server::Route(std::string_view pattern, Access access, Handler handler)
{
    const std::string method(Take(pattern, ' '));
    const std::string path(Take(pattern, '?'));
    const std::string queryName(Take(pattern, '='));
    _routes.push_back({method, path, queryName, std::string(pattern), access, std::move(handler)});
}

std::vector<std::string> Server::Patterns() const
{
    std::vector<std::string> patterns;
    for (const auto& route : _routes) {
        if (route.access != Access::Tester)
            patterns.push_back(PatternOf(route.method, route.path, route.queryName, route.queryValue));
    }
    return patterns;
}

Reply Server::Answer(Request request)
{
    const std::scoped_lock lock(_lock);
    _database.Script("SAVEPOINT request");
    try {
        auto reply = Dispatch(request);
        _database.Script("RELEASE request");
        return reply;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarnok-server: {} {}: {}\n", request.method, request.path, error.what());
        _database.Script("ROLLBACK");
        return HttpError(500);
    }
}

const Server::Entry* Server::Match(Request& request) const
{
    for (const auto& route : _routes) {
        if (route.method != request.method || request.Param(route.queryName) != route.queryValue)
            continue;
        if (const auto segments = MatchPath(route.path, request.path)) {
            for (const auto& [name, value] : *segments)
                request.params[name] = value;
            return &route;
        }
    }
    return nullptr;
}

Reply Server::Dispatch(Request& request)
{
    const Entry* route = Match(request);
    Note(request, route);
    if (!route)
        return HttpError(404, "No such page");
    if (auto refusal = Deny(route->access, request))
        return *refusal;
    return route->handler(request);
}

void Server::NoteRequest(Request request)
{
    const std::scoped_lock lock(_lock);
    Note(request, Match(request));
}

void Server::Note(const Request& request, const Entry* route)
{
    if (FromTester(request) || (route && route->access == Access::Tester))
        return;
    if (route)
        Note("served " + PatternOf(route->method, route->path, route->queryName, route->queryValue));
    else
        Note(fmt::format("unserved {} {}", request.method, request.target));
}

void Server::Note(const std::string& line)
{
    const char* log = std::getenv("ZARNOK_REQUEST_LOG");
    if (!log || !_noted.insert(line).second)
        return;
    // One write of a short line to a file opened for appending is not interleaved with another process's.
    const int file = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    const auto text = line + "\n";
    if (write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        fmt::print(stderr, "zarnok-server: cannot write to {}\n", log);
    close(file);
}

std::optional<Reply> Server::Deny(Access access, Request& request)
{
    if (access == Access::Tester)
        return _admitsTesters ? std::nullopt : std::optional(HttpError(404, "No such page"));
    if (access != Access::Public && !IsGameKey(request.Header("x-game")))
        return Refusal(401, kAuthFailed, "Unknown game key");
    if (access != Access::Player)
        return std::nullopt;

    if (const auto player = PlayerOf(request)) {
        request.playerId = *player;
        return std::nullopt;
    }
    return FindToken(request) ? Refusal(401, kTokenExpired, "Token expired")
                              : Refusal(401, kTokenInvalid, "Token invalid");
}

std::string Server::Url(std::string_view path) const
{
    return fmt::format("https://{}{}", _host, path);
}

bool Server::IsGameKey(const std::string& key) const
{
    return _settings.at("gameKey") == key;
}

std::optional<std::string> Server::Option(std::string_view name)
{
    const auto row = _database.QueryOne("SELECT value FROM options WHERE name = ?", {name});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

std::int64_t Server::IntOption(std::string_view name, std::int64_t fallback)
{
    return ParseInt(Option(name).value_or("")).value_or(fallback);
}

void Server::SetOption(std::string_view name, std::string_view value)
{
    _database.Run("REPLACE INTO options VALUES (?, ?)", {name, value});
}

std::string Server::IssueToken(std::string_view playerId, std::int64_t expires)
{
    auto token = RandomHex(48);
    _database.Run("INSERT INTO tokens VALUES (?, ?, ?)", {Sha256(token), playerId, expires});
    return token;
}

std::optional<std::string> Server::PlayerOf(const Request& request)
{
    const auto token = FindToken(request);
    if (!token || token->Int(1) < Now())
        return std::nullopt;
    return token->Text(0);
}

std::optional<Row> Server::FindToken(const Request& request)
{
    const auto header = request.Header("x-authorization");
    std::string_view token = header;
    if (Take(token, ' ') != "Bearer")
        return std::nullopt;
    return _database.QueryOne("SELECT player, expires FROM tokens WHERE digest = ?", {Sha256(token)});
}

std::vector<RouteGroup::Add>& RouteGroup::All()
{
    static std::vector<Add> groups;
    return groups;
}

} // namespace zarnok::server
