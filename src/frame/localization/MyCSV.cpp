/*
 * Cuts the input into lines, the lines into cells, and for a table splits the first cell off as
 * the key.
 */
#include "frame/localization/MyCSV.h"

#include "platform/codec/Strings.h"

namespace zarnok::MyCSV {
namespace {

// Cuts the first line off `input` and drops its line break.
std::string_view TakeLine(std::string_view& input)
{
    const std::string_view line = input.substr(0, input.find_first_of("\r\n"));
    input.remove_prefix(line.size());
    // "\r\n" counts as one break; taken as two, it would add an empty row after each line.
    if (!input.empty())
        input.remove_prefix(input.starts_with("\r\n") ? 2 : 1);
    return line;
}

} // namespace

Row DeserializeByCell(std::string_view line, Dialect dialect)
{
    // Even an empty line gives one empty cell, which the table reader's `front` relies on.
    Row cells(1);
    bool quoted = false;
    for (const char c : line) {
        // With the default dialect, a,"b,c" gives the cells a and b,c.
        if (c == dialect.quotationMark)
            quoted = !quoted;
        else if (c == dialect.comma && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    for (std::string& cell : cells)
        cell = strings::ReplaceAll(cell, dialect.lineBreakInCell, "\n");
    return cells;
}

std::vector<Row> DeserializeByRow(std::string_view input, bool isIgnoreFirstRow, Dialect dialect)
{
    if (isIgnoreFirstRow)
        TakeLine(input);
    std::vector<Row> rows;
    // A line break at the very end adds no row, but a blank line in between does.
    while (!input.empty())
        rows.push_back(DeserializeByCell(TakeLine(input), dialect));
    return rows;
}

Table DeserializeByRowAndRowName(std::string_view input, bool isIgnoreFirstRow, Dialect dialect)
{
    Table table;
    for (Row& row : DeserializeByRow(input, isIgnoreFirstRow, dialect)) {
        std::string key = std::move(row.front());
        row.erase(row.begin());
        table.insert_or_assign(std::move(key), std::move(row));
    }
    return table;
}

} // namespace zarnok::MyCSV
