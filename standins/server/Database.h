#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace zarnok::server {

/// Marks a parameter as bytes rather than text.
struct Blob {
    std::string_view bytes;
};

/// One result row. NULL reads as "" and 0.
struct Row {
    std::vector<std::string> columns;

    const std::string& Text(std::size_t column) const { return columns.at(column); }
    std::int64_t Int(std::size_t column) const;
};

/// SQLite with bound parameters. A failed statement throws `std::runtime_error`, which ends the request with HTTP 500
/// and rolls back what it wrote.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view, Blob>>;

    explicit Database(const std::filesystem::path& file);

    /// Runs statements that take no parameters, such as a schema.
    void Script(const char* sql);
    /// Returns the number of rows changed.
    int Run(const char* sql, Parameters parameters = {});
    std::vector<Row> Query(const char* sql, Parameters parameters = {});
    std::optional<Row> QueryOne(const char* sql, Parameters parameters = {});

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace zarnok::server
