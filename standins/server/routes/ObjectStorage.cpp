/*
 * Keeps bytes in a database table under keys, and gives out signatures that let their holder read
 * or write one key over HTTP. DownloadUrl and UploadForm have Sign record a random signature for
 * an action and a key, and the two routes serve a request only if IsSigned finds that record. Put,
 * Get and Remove work on the table directly and ask for no signature. AddRoutes creates both
 * tables, so it has to run before the rest.
 */
#include "standins/server/routes/ObjectStorage.h"

#include "standins/server/Crypto.h"

#include <fmt/format.h>

namespace zarnok::server::storage {
namespace {

constexpr std::int64_t kSignatureLifetimeSeconds = 24 * 60 * 60;

std::string Sign(Server& server, std::string_view action, std::string_view key)
{
    // The table keeps only the digest; the signature itself exists just in the link or form handed
    // out.
    auto signature = RandomHex(48);
    const auto expires = Now() + 1000 * server.IntOption("signatureLifetime", kSignatureLifetimeSeconds);
    // Expired rows are cleared at each signing, which keeps the table from growing without end.
    server.Db().Run("DELETE FROM signatures WHERE expires < ?", {Now()});
    server.Db().Run("INSERT INTO signatures VALUES (?, ?, ?, ?)", {Sha256(signature), action, key, expires});
    return signature;
}

// Action and key must both match, so a "read" signature cannot upload. The row stays after use: a
// signature works repeatedly until it expires.
bool IsSigned(Database& db, std::string_view action, const Request& request)
{
    return db
        .QueryOne("SELECT 1 FROM signatures WHERE digest = ? AND action = ? AND key = ? AND expires >= ?",
                  {Sha256(request.Param("signature")), action, request.Param("key"), Now()})
        .has_value();
}

Reply Upload(Database& db, const Request& request)
{
    if (!IsSigned(db, "write", request))
        return HttpError(403, "Access denied");
    // Tests for presence, not content, so an empty file can be stored.
    if (!request.params.contains("file"))
        return HttpError(400, "No file");
    Put(db, request.Param("key"), request.Param("file"));
    return {.status = 204};
}

Reply Download(Database& db, const Request& request)
{
    if (!IsSigned(db, "read", request))
        return HttpError(403, "Access denied");
    auto bytes = Get(db, request.Param("key"));
    if (!bytes)
        return HttpError(404, "No such object");
    return {.contentType = "application/octet-stream", .body = std::move(*bytes)};
}

void AddRoutes(Server& server)
{
    auto& db = server.Db();
    db.Script(R"(
        CREATE TABLE IF NOT EXISTS objects (key TEXT PRIMARY KEY, bytes BLOB);
        CREATE TABLE IF NOT EXISTS signatures (
            digest TEXT PRIMARY KEY, action TEXT NOT NULL, key TEXT NOT NULL, expires INTEGER NOT NULL))");
    server.Route("POST /storage/upload", Access::Public, std::bind_front(Upload, std::ref(db)));
    server.Route("GET /storage/objects/{key}", Access::Public, std::bind_front(Download, std::ref(db)));
}

const RouteGroup group(AddRoutes);

} // namespace

void Put(Database& db, std::string_view key, std::string_view bytes)
{
    // An object already under the key is overwritten.
    db.Run("REPLACE INTO objects VALUES (?, ?)", {key, Blob{bytes}});
}

std::optional<std::string> Get(Database& db, std::string_view key)
{
    const auto row = db.QueryOne("SELECT bytes FROM objects WHERE key = ?", {key});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

void Remove(Database& db, std::string_view key)
{
    db.Run("DELETE FROM objects WHERE key = ?", {key});
}

std::string DownloadUrl(Server& server, std::string_view key)
{
    // The key enters the path unescaped, so it must consist of characters that a URL path can
    // carry.
    return server.Url(fmt::format("/storage/objects/{}?signature={}", key, Sign(server, "read", key)));
}

Json UploadForm(Server& server, std::string_view key)
{
    return {{"key", key},
            {"actionUrl", server.Url("/storage/upload")},
            {"acl", "private"},
            {"signature", Sign(server, "write", key)}};
}

} // namespace zarnok::server::storage
