// zarnok-route-check DOC SERVER [LOG]: fails when the stand-in server serves a route, or the app asked for one during
// the tests (LOG, which the servers write under ZARNOK_REQUEST_LOG), that the document DOC does not name.
//
// The document names a route as a method, a base's letter and paths in backticks separated by commas:
// "GET C `games/cells/ID`". A base
// is a table row such as "| C, API | `https://backendHost/api/` |". In a path, a word in capitals stands for any text
// within one segment, and "..." at the end for the rest of the path.

#include <fmt/format.h>
#include <re2/re2.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Named {
    std::string method;
    std::string path;
    std::unique_ptr<RE2> pathPattern;
    /// "name=value" pieces that the query must hold, each a pattern.
    std::vector<std::unique_ptr<RE2>> query;
};

std::string ReadAll(std::istream& in)
{
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The document's path as a pattern: capital words match a piece of a segment, "..." the rest.
std::string PatternOf(std::string_view path)
{
    static const RE2 placeholder(R"(^([A-Z][A-Z0-9_]+)(\.\.\.)?)");
    std::string pattern;
    for (std::size_t at = 0; at < path.size();) {
        const bool atWordStart = at == 0 || !std::isalnum(static_cast<unsigned char>(path[at - 1]));
        std::string_view rest = path.substr(at);
        std::string word;
        std::string dots;
        if (atWordStart && RE2::PartialMatch(rest, placeholder, &word, &dots) &&
            (word.size() == rest.size() || !std::isalnum(static_cast<unsigned char>(rest[word.size()])))) {
            pattern += dots.empty() ? "[^/]+" : ".*";
            at += word.size() + dots.size();
            continue;
        }
        pattern += RE2::QuoteMeta(path.substr(at, 1));
        ++at;
    }
    return pattern;
}

std::vector<Named> NamedRoutes(const std::string& doc)
{
    std::map<std::string, std::string> bases;
    static const RE2 base(R"((?m)^\|\s*([A-Z]),[^|\n]*\|\s*`https?://[^/`]+(/[^`]*)`)");
    re2::StringPiece input = doc;
    std::string letter;
    std::string prefix;
    while (RE2::FindAndConsume(&input, base, &letter, &prefix))
        bases[letter] = prefix;

    std::vector<Named> named;
    static const RE2 route(R"(\b(GET|POST|PUT|DELETE)\s+([A-Z])\s+((?:`[^`\n]+`(?:,\s*)?)+))");
    static const RE2 span(R"(`([^`]+)`)");
    input = doc;
    std::string method;
    std::string spans;
    while (RE2::FindAndConsume(&input, route, &method, &letter, &spans)) {
        if (!bases.contains(letter))
            throw std::runtime_error(fmt::format("{} {} names no base of the document", method, letter));
        re2::StringPiece rest = spans;
        std::string path;
        while (RE2::FindAndConsume(&rest, span, &path)) {
            const std::string full = bases[letter] + path;
            const auto question = full.find('?');
            Named entry{method, full, std::make_unique<RE2>(PatternOf(full.substr(0, question))), {}};
            if (question != std::string::npos) {
                std::string_view query = std::string_view(full).substr(question + 1);
                while (!query.empty()) {
                    const auto piece = query.substr(0, query.find('&'));
                    entry.query.push_back(std::make_unique<RE2>(PatternOf(piece)));
                    query.remove_prefix(std::min(query.size(), piece.size() + 1));
                }
            }
            named.push_back(std::move(entry));
        }
    }
    return named;
}

/// Whether the document names the request "METHOD /path?query".
bool IsNamed(const std::vector<Named>& named, std::string_view request)
{
    const auto space = request.find(' ');
    const auto method = request.substr(0, space);
    const auto target = request.substr(space + 1);
    const auto question = target.find('?');
    const auto path = target.substr(0, question);
    std::vector<std::string_view> query;
    for (auto rest = question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
         !rest.empty();) {
        query.push_back(rest.substr(0, rest.find('&')));
        rest.remove_prefix(std::min(rest.size(), query.back().size() + 1));
    }
    for (const Named& entry : named) {
        if (entry.method != method || !RE2::FullMatch(path, *entry.pathPattern))
            continue;
        const bool holdsQuery = std::ranges::all_of(entry.query, [&](const auto& wanted) {
            return std::ranges::any_of(query, [&](std::string_view piece) { return RE2::FullMatch(piece, *wanted); });
        });
        if (holdsQuery)
            return true;
    }
    return false;
}

/// A route's pattern as a request that only it would match: "{id}" becomes one segment, "{rest...}" two.
std::string Example(std::string pattern)
{
    static const RE2 rest(R"(\{\w+\.\.\.\})");
    static const RE2 segment(R"(\{\w+\})");
    RE2::GlobalReplace(&pattern, rest, "x1/x2");
    RE2::GlobalReplace(&pattern, segment, "x1");
    return pattern;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

std::string RouteTable(const std::string& server)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(fmt::format("'{}' --routes", server).c_str(), "r"),
                                                       pclose);
    if (!output)
        throw std::runtime_error("cannot run " + server);
    std::string table;
    char buffer[4096];
    for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, output.get())) > 0;)
        table.append(buffer, read);
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: zarnok-route-check DOC SERVER [LOG]\n");
        return 2;
    }
    try {
        std::ifstream docFile(argv[1]);
        if (!docFile)
            throw std::runtime_error(fmt::format("cannot read {}", argv[1]));
        const auto named = NamedRoutes(ReadAll(docFile));
        const auto table = Lines(RouteTable(argv[2]));
        if (table.empty())
            throw std::runtime_error("the server listed no routes");

        std::set<std::string> faults;
        for (const auto& pattern : table) {
            if (!IsNamed(named, Example(pattern)))
                faults.insert(fmt::format("zarnok-server serves {}", pattern));
        }
        if (argc == 4) {
            std::ifstream logFile(argv[3]);
            for (const auto& line : Lines(ReadAll(logFile))) {
                const auto space = line.find(' ');
                const auto request = line.substr(space + 1);
                if (line.starts_with("unserved ") && !IsNamed(named, request))
                    faults.insert(fmt::format("the app asked for {} (not served)", request));
                else if (line.starts_with("served ") && !IsNamed(named, Example(request)))
                    faults.insert(fmt::format("the app asked for {}", request));
            }
        }
        for (const auto& fault : faults)
            fmt::print(stderr, "{}: not named in {}\n", fault, argv[1]);
        fmt::print("{} routes named, {} served\n", named.size(), table.size());
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarnok-route-check: {}\n", error.what());
        return 1;
    }
}
