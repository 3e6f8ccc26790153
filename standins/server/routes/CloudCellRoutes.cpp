// Cloud saves. A cell's file is posted to storage under a pending key, and replaces the cell's save only when the
// metadata names its checksum. So an upload that breaks off leaves the old save whole.
//
// Two devices of one player may write at once. The optional "replaces" of the metadata and "slot" of a creation name
// what the device believes the cell holds and where the new cell goes; when the belief is stale the request is refused
// with kChanged, and nothing changes. The option "ignoreCellFields" = 1 reads neither, as a backend may, for the
// fields are optional: then the last upload wins and a new cell goes to the end of the list.

#include "standins/server/Crypto.h"
#include "standins/server/routes/ObjectStorage.h"

namespace zarnok::server {
namespace {

constexpr int kChanged = 409;

struct Cell {
    std::string id;
    std::string checksum;
    std::int64_t created = 0;
    std::int64_t updated = 0;
    std::int64_t hours = 0;
    std::string platform;
    std::string lang;
    std::string cheat;
    std::string category;

    std::string Key() const { return "cell-" + id; }
    std::string PendingKey() const { return "pending-" + id; }
};

/// In the order of their creation, by which the app tells their slots.
std::vector<Cell> CellsOf(Database& db, const std::string& player)
{
    std::vector<Cell> cells;
    for (const Row& row : db.Query("SELECT id, checksum, created, updated, hours, platform, lang, cheat, category "
                                   "FROM cells WHERE player = ? ORDER BY position",
                                   {player}))
        cells.push_back({row.Text(0), row.Text(1), row.Int(2), row.Int(3), row.Int(4), row.Text(5), row.Text(6),
                         row.Text(7), row.Text(8)});
    return cells;
}

void Store(Database& db, const std::string& player, const Cell& cell)
{
    db.Run("INSERT OR IGNORE INTO cells (id, player, created) VALUES (?, ?, ?)", {cell.id, player, cell.created});
    db.Run("UPDATE cells SET checksum = ?, updated = ?, hours = ?, platform = ?, lang = ?, cheat = ?, category = ? "
           "WHERE id = ?",
           {cell.checksum, cell.updated, cell.hours, cell.platform, cell.lang, cell.cheat, cell.category, cell.id});
}

void TakeLabels(Cell& cell, const Request& request)
{
    cell.platform = request.Param("platform");
    cell.lang = request.Param("lang");
    cell.cheat = request.Param("cheat");
    cell.category = request.Param("category");
}

Json Describe(const Cell& cell, std::string_view status)
{
    return {{"checksum", cell.checksum},
            {"dateCreate", FormatDate(cell.created)},
            {"dateUpdate", FormatDate(cell.updated)},
            {"gameCellId", cell.id},
            {"hoursNumber", cell.hours},
            {"platformOS", cell.platform},
            {"status", status},
            {"lang", cell.lang},
            {"cheat", cell.cheat},
            {"category", cell.category}};
}

Reply List(Server& server, const Request& request)
{
    Json list = Json::array();
    for (const Cell& cell : CellsOf(server.Db(), request.playerId))
        list.push_back({{"gameCellId", cell.id},
                        {"dateUpdate", FormatDate(cell.updated)},
                        {"checksum", cell.checksum},
                        {"url", cell.checksum.empty() ? "" : storage::DownloadUrl(server, cell.Key())},
                        {"lang", cell.lang},
                        {"cheat", cell.cheat},
                        {"category", cell.category}});
    return Success(list);
}

/// How many cells the player has for that game. Cells from before categories were kept count for the first game.
std::int64_t CellsOfGame(Database& db, const std::string& player, const std::string& category)
{
    return db
        .QueryOne("SELECT COUNT(*) FROM cells WHERE player = ? AND (category = ? OR (? = '0' AND "
                  "(category = '' OR category IS NULL)))",
                  {player, category, category})
        ->Int(0);
}

/// Whether the request names that field and this backend reads it.
bool Heeds(Server& server, const Request& request, const std::string& field)
{
    return request.params.contains(field) && server.IntOption("ignoreCellFields", 0) != 1;
}

Reply Create(Server& server, const Request& request)
{
    auto& db = server.Db();
    // A cell's slot is its place among the game's cells, so a creation for a slot that has one would land beyond it.
    if (Heeds(server, request, "slot") &&
        request.IntParam("slot") != CellsOfGame(db, request.playerId, request.Param("category")))
        return Refusal(kChanged, kChanged, "The slot has a cell already");
    Cell cell{.id = RandomHex(24), .created = Now(), .updated = Now()};
    TakeLabels(cell, request);
    Store(db, request.playerId, cell);
    return Success(Describe(cell, "NOT_UPLOADED"), 201);
}

Reply UploadHeader(Server& server, const Request&, const Cell& cell)
{
    return Success(storage::UploadForm(server, cell.PendingKey()));
}

Reply Update(Server& server, const Request& request, Cell cell)
{
    auto& db = server.Db();
    const auto updated = request.IntParam("updateDate");
    if (!updated)
        return Refusal(400, 400, "Not a date");
    if (Heeds(server, request, "replaces") && request.Param("replaces") != cell.checksum)
        return Refusal(kChanged, kChanged, "The cell holds another save");
    const auto file = storage::Get(db, cell.PendingKey());
    if (!file || UpperCaseMd5(*file) != request.Param("checksum"))
        return Success(Describe(cell, "NOT_UPLOADED"));

    storage::Put(db, cell.Key(), *file);
    storage::Remove(db, cell.PendingKey());
    cell.checksum = request.Param("checksum");
    cell.updated = *updated;
    cell.hours = request.IntParam("hoursNumber").value_or(0);
    TakeLabels(cell, request);
    Store(db, request.playerId, cell);
    return Success(Describe(cell, "UPLOADED"));
}

Reply Delete(Server& server, const Request&, const Cell& cell)
{
    storage::Remove(server.Db(), cell.Key());
    storage::Remove(server.Db(), cell.PendingKey());
    server.Db().Run("DELETE FROM cells WHERE id = ?", {cell.id});
    return Success(Describe(cell, "DELETED"));
}

/// To a player, another's cell looks like one that does not exist.
template <class Handler>
Server::Handler OnOwnCell(Server& server, Handler handler)
{
    return [&server, handler](const Request& request) {
        for (const Cell& cell : CellsOf(server.Db(), request.playerId))
            if (cell.id == request.Param("cell"))
                return handler(server, request, cell);
        return Refusal(404, 404, "No such cell");
    };
}

void AddRoutes(Server& server)
{
    server.Db().Script(R"(CREATE TABLE IF NOT EXISTS cells (
        position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, player TEXT NOT NULL, checksum TEXT,
        created INTEGER, updated INTEGER, hours INTEGER, platform TEXT, lang TEXT, cheat TEXT, category TEXT))");

    server.Route("GET /api/games/cloud/download/cells/data", Access::Player, std::bind_front(List, std::ref(server)));
    server.Route("POST /api/games/cloud/cells", Access::Player, std::bind_front(Create, std::ref(server)));
    server.Route("GET /api/games/cloud/upload/header/cells/{cell}", Access::Player, OnOwnCell(server, UploadHeader));
    server.Route("PUT /api/games/cloud/cells/{cell}", Access::Player, OnOwnCell(server, Update));
    server.Route("DELETE /api/games/cloud/cells/{cell}", Access::Player, OnOwnCell(server, Delete));
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
