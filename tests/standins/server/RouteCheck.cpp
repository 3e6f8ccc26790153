// zarnok-route-check DOC SERVER [LOG]: fails when the stand-in server serves a route, or the app asked for one during
// the tests (LOG, which the servers write under ZARNOK_REQUEST_LOG), that the document DOC does not name.

#include "tests/standins/server/RouteNames.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// A file that cannot be opened reads as empty text. For the document that ends in an error in
// main, while for the log it means there is nothing to check.
std::string ReadAll(const char* path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops empty lines, so a table of blank output counts as empty.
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
    // The command goes through a shell, and the quotes keep a path with spaces in one piece. The
    // pointer closes the pipe even if reading throws.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(fmt::format("'{}' --routes", server).c_str(), "r"),
                                                       pclose);
    // A shell that starts but cannot find the server still gives a pipe. The table then comes back
    // empty, which main reports.
    if (!output)
        throw std::runtime_error("cannot run " + server);
    std::string table;
    char buffer[4096];
    for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, output.get())) > 0;)
        table.append(buffer, read);
    return table;
}

} // namespace

// Returns 0 when all routes are named, 1 for unnamed routes or an error, and 2 for wrong
// arguments.
int main(int argc, char** argv)
{
    using namespace zarnok::routes;
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: zarnok-route-check DOC SERVER [LOG]\n");
        return 2;
    }
    try {
        const NamedRoutes named(ReadAll(argv[1]));
        const auto table = Lines(RouteTable(argv[2]));
        // With either side empty, the comparison could pass without having compared anything.
        if (named.Size() == 0 || table.empty())
            throw std::runtime_error("the document names no routes, or the server lists none");

        // A set reports a fault once and in sorted order, even if several servers logged the same
        // route.
        std::set<std::string> faults;
        for (const auto& pattern : table) {
            if (!named.Names(Example(pattern)))
                faults.insert(fmt::format("zarnok-server serves {}", pattern));
        }
        // A missing log is a run in which no server was started.
        for (const auto& line : argc == 4 ? Lines(ReadAll(argv[3])) : std::vector<std::string>()) {
            // Cuts off the first word: "served GET /a/{id}" leaves "GET /a/{id}". Served lines
            // hold a pattern and need an example made from it, while unserved lines already hold a
            // real request.
            const auto request = line.substr(line.find(' ') + 1);
            if (line.starts_with("unserved ") && !named.Names(request))
                faults.insert(fmt::format("the app asked for {} (not served)", request));
            else if (line.starts_with("served ") && !named.Names(Example(request)))
                faults.insert(fmt::format("the app asked for {}", request));
        }
        for (const auto& fault : faults)
            fmt::print(stderr, "{}: not named in {}\n", fault, argv[1]);
        fmt::print("{} routes named, {} served\n", named.Size(), table.size());
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarnok-route-check: {}\n", error.what());
        return 1;
    }
}
