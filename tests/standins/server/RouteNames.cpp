/*
 * Reads the routes a document names into regular expressions and matches requests against them.
 * The constructor collects the bases first, then joins each path to its base and splits off the
 * query. Names splits a request in the same way, so both sides compare path with path and query
 * piece with query piece.
 */
#include "tests/standins/server/RouteNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace zarnok::routes {
namespace {

// An empty text has no pieces and a separator at the end adds none: "a&" gives "a", while "a&&b"
// gives "a", "" and "b". The pieces point into the text, which must outlive them.
std::vector<std::string_view> Pieces(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, text.find(separator)));
        text.remove_prefix(std::min(text.size(), pieces.back().size() + 1));
    }
    return pieces;
}

// A position past the end is no letter, so the end of a path also ends a word.
bool IsWordLetter(std::string_view text, std::size_t at)
{
    return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
}

/// The document's path as a pattern: capital words match a piece of a segment, "..." the rest.
std::unique_ptr<RE2> PatternOf(std::string_view path)
{
    // Asks for at least two characters, so a single capital stays literal.
    static const RE2 placeholder(R"(^([A-Z][A-Z0-9_]+)(\.\.\.)?)");
    std::string pattern;
    for (std::size_t at = 0; at < path.size();) {
        std::string word;
        std::string dots;
        // A placeholder must stand free on both sides. TITLE in "Image/TITLE.gif" becomes "[^/]+",
        // but the ID in "gameID" or "IDs" is matched literally.
        if ((at == 0 || !IsWordLetter(path, at - 1)) && RE2::PartialMatch(path.substr(at), placeholder, &word, &dots) &&
            !IsWordLetter(path, at + word.size())) {
            pattern += dots.empty() ? "[^/]+" : ".*";
            at += word.size() + dots.size();
        } else {
            pattern += RE2::QuoteMeta(path.substr(at++, 1));
        }
    }
    return std::make_unique<RE2>(pattern);
}

} // namespace

NamedRoutes::NamedRoutes(std::string_view document)
{
    std::map<std::string, std::string> bases;
    // Keeps the part of the address after the host, so the row for C yields "/api/". If a letter
    // appears twice, the later row wins.
    static const RE2 base(R"((?m)^\|\s*([A-Z]),[^|\n]*\|\s*`https?://[^/`]+(/[^`]*)`)");
    re2::StringPiece input(document.data(), document.size());
    std::string letter;
    std::string prefix;
    while (RE2::FindAndConsume(&input, base, &letter, &prefix))
        bases[letter] = prefix;

    // The white space allowed after a comma includes line breaks, so a list of paths may run on
    // into the next line.
    static const RE2 route(R"(\b(GET|POST|PUT|DELETE)\s+([A-Z])\s+((?:`[^`\n]+`(?:,\s*)?)+))");
    static const RE2 span(R"(`([^`]+)`)");
    // Starts again from the top, so a route may stand above the table that defines its base.
    input = re2::StringPiece(document.data(), document.size());
    std::string method;
    std::string spans;
    while (RE2::FindAndConsume(&input, route, &method, &letter, &spans)) {
        if (!bases.contains(letter))
            throw std::runtime_error(fmt::format("{} {} names no base of the document", method, letter));
        re2::StringPiece rest = spans;
        std::string path;
        while (RE2::FindAndConsume(&rest, span, &path)) {
            // The base brings the slash: "/api/" and "games/cells/ID" make "/api/games/cells/ID".
            const std::string full = bases[letter] + path;
            // Without a question mark this is the full length, which leaves the query empty.
            const auto question = std::min(full.find('?'), full.size());
            Route& named = _routes.emplace_back(method, PatternOf(std::string_view(full).substr(0, question)));
            for (const auto piece : Pieces(std::string_view(full).substr(std::min(full.size(), question + 1)), '&'))
                named.query.push_back(PatternOf(piece));
        }
    }
}

bool NamedRoutes::Names(std::string_view request) const
{
    const auto space = std::min(request.find(' '), request.size());
    const auto method = request.substr(0, space);
    const auto target = request.substr(std::min(request.size(), space + 1));
    const auto question = std::min(target.find('?'), target.size());
    const auto path = target.substr(0, question);
    const auto query = Pieces(target.substr(std::min(target.size(), question + 1)), '&');
    // The document's query pieces may come in any order and among others: "game=z&action=index"
    // satisfies "action=index". A route without a query accepts any.
    return std::ranges::any_of(_routes, [&](const Route& route) {
        return route.method == method && RE2::FullMatch(path, *route.path) &&
               std::ranges::all_of(route.query, [&](const auto& wanted) {
                   return std::ranges::any_of(query,
                                              [&](std::string_view piece) { return RE2::FullMatch(piece, *wanted); });
               });
    });
}

std::string Example(std::string pattern)
{
    // Two segments are put in on purpose, so that a document word without "..." cannot match a
    // route that takes the rest of the path.
    static const RE2 rest(R"(\{\w+\.\.\.\})");
    static const RE2 segment(R"(\{\w+\})");
    RE2::GlobalReplace(&pattern, rest, "x1/x2");
    RE2::GlobalReplace(&pattern, segment, "x1");
    return pattern;
}

} // namespace zarnok::routes
