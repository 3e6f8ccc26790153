#include "standins/server/Database.h"

#include "standins/server/Message.h"

#include <sqlite3.h>

#include <stdexcept>

namespace zarnok::server {
namespace {

struct Binder {
    sqlite3_stmt* statement;
    int index;

    // SQLite takes a null pointer for NULL, even with a length of zero.
    static const char* Start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(std::string_view text) const
    {
        return sqlite3_bind_text64(statement, index, Start(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Blob blob) const
    {
        return sqlite3_bind_blob64(statement, index, Start(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }
};

Row ReadRow(sqlite3_stmt* statement)
{
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.columns.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

std::int64_t Row::Int(std::size_t column) const
{
    return ParseInt(Text(column)).value_or(0);
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(code);
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Database::Script(const char* sql)
{
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Run(const char* sql, Parameters parameters)
{
    Query(sql, parameters);
    return sqlite3_changes(_connection.get());
}

std::vector<Row> Database::Query(const char* sql, Parameters parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const auto& parameter : parameters)
        Check(std::visit(Binder{statement, ++index}, parameter));

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    Check(code);
    return rows;
}

std::optional<Row> Database::QueryOne(const char* sql, Parameters parameters)
{
    auto rows = Query(sql, parameters);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

void Database::Check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace zarnok::server
