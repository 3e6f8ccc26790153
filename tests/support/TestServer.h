#pragma once

#include "platform/codec/Json.h"
#include "platform/net/Http.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zarnok {

/// Runs zarnok-server for one test, points the app's settings at it and makes the HTTP client trust it.
/// Create it before the objects that read those settings.
class TestServer {
public:
    /// Spoils the answers to requests whose line, such as "PUT /api/games/cloud/cells/1?x=2", contains `match`.
    struct Fault {
        std::string match;
        /// "fail" (HTTP 500), "refuse" (an envelope with status 400), "rubbish", "stall" (until `Heal`), "truncate"
        /// (hangs up halfway through the real answer), "corrupt" (flips one bit of it), "reply" (`status` and `body`)
        /// or "redirect" (to the address in `body`).
        std::string kind;
        std::string body;
        int status = 200;
        /// How many matching requests pass first.
        int skip = 0;
        /// How many are spoiled after those; negative for all.
        int times = -1;
    };

    struct Seen {
        std::string line;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        /// Query values, form fields and multipart parts.
        std::map<std::string, std::string> params;
        std::string body;
    };

    struct Answer {
        int status = 0;
        std::string body;

        /// Null unless the body is JSON.
        Json Parsed() const { return json::Parse(body).value_or(Json()); }
    };

    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    void Stop();
    /// Starts it again, with the data it had.
    void Start();

    std::string Url(std::string_view path) const;
    /// A member of its settings.json.
    std::string Setting(std::string_view name) const { return json::GetString(_settings, name); }

    void AddFault(const Fault& fault) const;
    /// Forgets all faults and lets stalled requests go on.
    void Heal() const;
    /// Sets what the routes read with `Server::Option`, such as "legalVersion".
    void SetOption(const std::string& name, const std::string& value) const;
    void ExpireTokens() const;
    /// The requests so far whose line contains `match`, oldest first.
    std::vector<Seen> Requests(std::string_view match = {}) const;

    /// A fresh game-services auth code for the player of this name.
    std::string AuthCode(const std::string& player) const;
    /// Signs that player in to the backend, as another device would.
    std::string AccessToken(const std::string& player) const;
    void ReportScore(const std::string& player, const std::string& board, int score) const;

    /// A blocking request that bypasses the app's client. It carries the game key, and `token` when one is given.
    Answer Call(const std::string& method, const std::string& path, const http::Fields& form = {},
                const std::string& token = {}) const;

private:
    Answer Exchange(const std::string& method, const std::string& path, const http::Fields& form,
                    const http::Fields& headers) const;
    Answer AsGameServicesUser(const std::string& player, const std::string& path, const http::Fields& form) const;
    void Control(const std::string& order, const http::Fields& form = {}) const;

    std::filesystem::path _folder;
    Json _settings;
    int _pid = 0;
};

} // namespace zarnok
