#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Reads the app's tables. No cell spans lines, and a quote only switches quoting: it never is part of a cell.
namespace zarnok::MyCSV {

using Row = std::vector<std::string>;
/// From each row's first cell to its other cells.
using Table = std::map<std::string, Row, std::less<>>;

struct Dialect {
    char comma = ',';
    char quotationMark = '"';
    std::string_view lineBreakInCell = "\\n";
};

Row DeserializeByCell(std::string_view line, Dialect dialect = {});
std::vector<Row> DeserializeByRow(std::string_view input, bool isIgnoreFirstRow = false, Dialect dialect = {});
/// A later row replaces an earlier one with the same first cell.
Table DeserializeByRowAndRowName(std::string_view input, bool isIgnoreFirstRow = false, Dialect dialect = {});

} // namespace zarnok::MyCSV
