// The older cloud API: a player has one game-data record for each game, and cells and controller configurations hang
// under it. Files are posted to the backend itself.

#include "standins/server/Crypto.h"
#include "standins/server/routes/ObjectStorage.h"

#include <fmt/format.h>

namespace zarnok::server {
namespace {

// Takes the place of the usual code 404 when a controller configuration is not found; the
// refusal's first number stays 404.
constexpr int kNoControllerConfig = 147;

// Game data

/// Made on first use, whether the app asks to find or to create it: it does either anew in every run.
Json GameDataOf(Database& db, const Request& request)
{
    const auto game = request.Param("gameInfoId");
    // The new id is dropped if the player already has a record for this game, because the pair is
    // unique in the table. The query after it therefore reads back the id that lasted, and it
    // finds a row in either case.
    db.Run("INSERT OR IGNORE INTO game_data VALUES (?, ?, ?)", {RandomHex(24), request.playerId, game});
    const auto row = db.QueryOne("SELECT id FROM game_data WHERE player = ? AND game = ?", {request.playerId, game});
    return {{"_id", row.value().Text(0)}, {"gameId", game}, {"userId", request.playerId}, {"status", "ACTIVE"}};
}

// CreateCell, ListCells and CreateConfig ask this first, so that nothing is hung under, or listed
// from, another player's record. Such a record gets the same answer as one that does not exist.
bool OwnsGameData(Database& db, const Request& request)
{
    return db
        .QueryOne("SELECT 1 FROM game_data WHERE id = ? AND player = ?",
                  {request.Param("gameDataId"), request.playerId})
        .has_value();
}

Reply CreateGameData(Server& server, const Request& request)
{
    return Success(GameDataOf(server.Db(), request));
}

Reply GameDataInfo(Server& server, const Request& request)
{
    // The same record as from CreateGameData, but as the single element of a list.
    return Success({{"datas", Json::array({GameDataOf(server.Db(), request)})}});
}

// Cells

std::string CellKey(const std::string& id)
{
    return "old-cell-" + id;
}

/// Nothing for another player's cell, as for one that does not exist.
std::optional<Json> FindCell(Server& server, const std::string& player, const std::string& id)
{
    const auto row = server.Db().QueryOne(
        "SELECT game_data, updated, checksum, hours, platform FROM old_cells WHERE id = ? AND player = ?",
        {id, player});
    if (!row)
        return std::nullopt;
    // The checksum doubles as the upload flag. CreateCell leaves it unset and SaveCell fills it;
    // as the MD5 of an empty file is not an empty text, even an empty upload counts.
    const bool uploaded = !row->Text(2).empty();
    // Each look-up of an uploaded cell signs a new link, so an app whose old link has expired gets
    // a working one by asking again.
    return Json{{"_id", id},
                {"gameDataId", row->Text(0)},
                {"datePlayUpdate", FormatDate(row->Int(1))},
                {"fileUrl", uploaded ? storage::DownloadUrl(server, CellKey(id)) : ""},
                {"checkSum", row->Text(2)},
                {"hoursNumber", row->Int(3)},
                {"platformOS", row->Text(4)},
                {"status", uploaded ? "UPLOADED" : "NOT_UPLOADED"},
                {"flagSaveAmazonS3", uploaded}};
}

Reply NoSuch(std::string_view what, int code = 404)
{
    return Refusal(404, code, fmt::format("No such {}", what));
}

Reply CreateCell(Server& server, const Request& request)
{
    if (!OwnsGameData(server.Db(), request))
        return NoSuch("game data");
    const auto id = RandomHex(24);
    server.Db().Run("INSERT INTO old_cells (id, player, game_data, updated) VALUES (?, ?, ?, ?)",
                    {id, request.playerId, request.Param("gameDataId"), Now()});
    // The row was inserted just above for this same player and id, so the look-up finds it.
    return Success(*FindCell(server, request.playerId, id));
}

Reply ListCells(Server& server, const Request& request)
{
    if (!OwnsGameData(server.Db(), request))
        return NoSuch("game data");
    Json cells = Json::array();
    // Ids are random and give no order; position grows with each insert and lists the cells as
    // they were created. The query need not name the player, since the ownership check above
    // covers the record and CreateCell makes the same check before it adds a cell.
    for (const Row& row : server.Db().Query("SELECT id FROM old_cells WHERE game_data = ? ORDER BY position",
                                            {request.Param("gameDataId")}))
        cells.push_back(*FindCell(server, request.playerId, row.Text(0)));
    return Success({{"datas", cells}});
}

Reply GetCell(Server& server, const Request& request)
{
    const auto cell = FindCell(server, request.playerId, request.Param("gameCellId"));
    return cell ? Success(*cell) : NoSuch("cell");
}

Reply SaveCell(Server& server, const Request& request)
{
    const auto id = request.Param("gameCellId");
    const auto file = request.Param("file");
    // The update is also the ownership check: it changes no row for a foreign or unknown cell. It
    // has to come before the file is stored, because the storage key holds only the cell's id, and
    // a foreign id would otherwise overwrite that player's file.
    if (!server.Db().Run("UPDATE old_cells SET updated = ?, checksum = ?, hours = ?, platform = ? "
                         "WHERE id = ? AND player = ?",
                         {Now(), UpperCaseMd5(file), request.IntParam("hoursNumber").value_or(0),
                          request.Param("platformOs"), id, request.playerId}))
        return NoSuch("cell");
    storage::Put(server.Db(), CellKey(id), file);
    const Json cell = *FindCell(server, request.playerId, id);
    return Success(
        {{"datePlayUpdate", cell["datePlayUpdate"]}, {"fileUrl", cell["fileUrl"]}, {"cellName", "save"}, {"id", id}});
}

Reply DeleteCell(Server& server, const Request& request)
{
    const auto id = request.Param("gameCellId");
    // As in SaveCell, the row decides first; the file is removed only once the player's own cell
    // was deleted.
    if (!server.Db().Run("DELETE FROM old_cells WHERE id = ? AND player = ?", {id, request.playerId}))
        return NoSuch("cell");
    storage::Remove(server.Db(), CellKey(id));
    return Success({{"_id", id}, {"userId", request.playerId}, {"status", "DELETED"}});
}

// Controller configurations. Every copy of the app asks for one fixed id, so an id counts within a player.

std::string ConfigKey(const std::string& player, const std::string& id)
{
    // The player is part of the key because two players may use the same id. Hashing keeps the id,
    // which can be any text the app sends, out of the key and so out of the download link's path.
    return "controller-" + Sha256(player + "/" + id);
}

// Creating, getting and updating all end here, so the three give the same answer. The link is
// signed without a look at the storage: after CreateConfig, which stores no file, it leads to a
// 404 until UpdateConfig has put one there.
Reply AnswerConfig(Server& server, const std::string& player, const std::string& id)
{
    const auto row =
        server.Db().QueryOne("SELECT game_data FROM controller_configs WHERE id = ? AND player = ?", {id, player});
    if (!row)
        return NoSuch("controller configuration", kNoControllerConfig);
    return Success({{"_id", id},
                    {"gameDataId", row->Text(0)},
                    {"userId", player},
                    {"status", "ACTIVE"},
                    {"fileUrl", storage::DownloadUrl(server, ConfigKey(player, id))}});
}

Reply CreateConfig(Server& server, const Request& request)
{
    if (!OwnsGameData(server.Db(), request))
        return NoSuch("game data");
    const auto id = RandomHex(24);
    server.Db().Run("INSERT INTO controller_configs VALUES (?, ?, ?)",
                    {id, request.playerId, request.Param("gameDataId")});
    return AnswerConfig(server, request.playerId, id);
}

Reply GetConfig(Server& server, const Request& request)
{
    return AnswerConfig(server, request.playerId, request.Param("controllerConfigId"));
}

// An update also creates: the app may post a file under its fixed id without having created that
// configuration. The player must already have a game-data record, though, or the update is
// refused.
Reply UpdateConfig(Server& server, const Request& request)
{
    const auto id = request.Param("controllerConfigId");
    const auto gameData = server.Db().QueryOne("SELECT id FROM game_data WHERE player = ?", {request.playerId});
    if (!gameData)
        return NoSuch("game data");
    // A configuration that already exists keeps the game-data record it was created with; only its
    // file is replaced.
    server.Db().Run("INSERT OR IGNORE INTO controller_configs VALUES (?, ?, ?)",
                    {id, request.playerId, gameData->Text(0)});
    storage::Put(server.Db(), ConfigKey(request.playerId, id), request.Param("file"));
    return AnswerConfig(server, request.playerId, id);
}

void AddRoutes(Server& server)
{
    // UNIQUE (player, game) is what makes the ignored insert in GameDataOf work. The key of
    // controller_configs spans id and player, so that players can share an id.
    server.Db().Script(R"(
        CREATE TABLE IF NOT EXISTS game_data (
            id TEXT PRIMARY KEY, player TEXT NOT NULL, game TEXT NOT NULL, UNIQUE (player, game));
        CREATE TABLE IF NOT EXISTS old_cells (
            position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, player TEXT NOT NULL,
            game_data TEXT NOT NULL, updated INTEGER, checksum TEXT, hours INTEGER, platform TEXT);
        CREATE TABLE IF NOT EXISTS controller_configs (
            id TEXT NOT NULL, player TEXT NOT NULL, game_data TEXT NOT NULL, PRIMARY KEY (id, player)))");

    // The handlers find and file their rows by request.playerId, which is why they are all
    // registered for Access::Player.
    const auto add = [&](std::string_view pattern, Reply (*handler)(Server&, const Request&)) {
        server.Route(pattern, Access::Player, std::bind_front(handler, std::ref(server)));
    };
    add("POST /api/createGameData", CreateGameData);
    add("POST /api/gameDataInfo", GameDataInfo);
    add("POST /api/createGameCell", CreateCell);
    add("GET /api/getGameCellByGameData", ListCells);
    add("GET /api/getGameCell", GetCell);
    add("POST /api/saveGameCell", SaveCell);
    add("POST /api/deleteGameCell", DeleteCell);
    add("POST /api/createControllerConfig", CreateConfig);
    add("GET /api/getControllerConfig", GetConfig);
    add("POST /api/updateControllerConfig", UpdateConfig);
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
