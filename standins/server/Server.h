#pragma once

#include "standins/server/Database.h"
#include "standins/server/Message.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zarnok::server {

/// What a request must show before its route's handler sees it.
enum class Access {
    Public,
    /// The game key in "X-Game".
    Game,
    /// The game key and an unexpired access token.
    Player,
    /// Only while the server runs with --controls.
    Tester,
};

/// The routes and what they share. Handlers run one at a time, each in a database transaction of its own.
class Server {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// `settings` are those of the last run, so that the game key and what a developer has edited survive.
    Server(const std::filesystem::path& stateFolder, std::string host, Json settings);

    /// `pattern` is a method and a path: "GET /api/cells/{id}" or "GET /ajax.php?action=news". `{name}` matches one
    /// segment and `{name...}` the rest of the path. Whatever the handler captures lives as long as the server.
    void Route(std::string_view pattern, Access access, Handler handler);

    /// Safe from any thread.
    Reply Answer(Request request);

    /// Every route that the app may reach, as its pattern was given to `Route`.
    std::vector<std::string> Patterns() const;
    /// Notes a request that is answered without its route, as a test's fault is.
    void NoteRequest(Request request);

    Database& Db() { return _database; }
    /// "127.0.0.1:PORT".
    const std::string& Host() const { return _host; }
    std::string Url(std::string_view path) const;
    /// What goes into settings.json once every group has added its routes.
    Json& Settings() { return _settings; }
    /// Opens the routes of `Access::Tester`.
    void AdmitTesters() { _admitsTesters = true; }
    bool IsGameKey(const std::string& key) const;

    /// A value that the operator may set, such as the legal version.
    std::optional<std::string> Option(std::string_view name);
    std::int64_t IntOption(std::string_view name, std::int64_t fallback);
    void SetOption(std::string_view name, std::string_view value);

    /// A new access token that opens the routes of `Access::Player` until `expires`.
    std::string IssueToken(std::string_view playerId, std::int64_t expires);
    /// The holder of the request's access token, for a route on which signing in is optional.
    std::optional<std::string> PlayerOf(const Request& request);

private:
    struct Entry {
        std::string method;
        std::string path;
        std::string queryName;
        std::string queryValue;
        Access access;
        Handler handler;
    };

    /// The route that answers the request, with its `{name}` segments added to the request's parameters.
    const Entry* Match(Request& request) const;
    Reply Dispatch(Request& request);
    /// Appends the route that the app reached, or the request that reached none, to the file that ZARNOK_REQUEST_LOG
    /// names, once a run, so that a test can compare what the app asked for with what docs/backend.md names.
    void Note(const Request& request, const Entry* route);
    void Note(const std::string& line);
    std::optional<Reply> Deny(Access access, Request& request);
    std::optional<Row> FindToken(const Request& request);

    std::string _host;
    Json _settings;
    Database _database;
    std::mutex _lock;
    std::vector<Entry> _routes;
    bool _admitsTesters = false;
    std::set<std::string> _noted;
};

/// Registers a source file's routes: `const RouteGroup group(AddRoutes);` at namespace scope.
class RouteGroup {
public:
    using Add = void (*)(Server&);

    explicit RouteGroup(Add add) { All().push_back(add); }
    static std::vector<Add>& All();
};

} // namespace zarnok::server
