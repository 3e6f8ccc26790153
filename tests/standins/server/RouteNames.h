#pragma once

#include <re2/re2.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarnok::routes {

/// The routes that a document names. It names one as a method, a base's letter and paths in backticks separated by
/// commas: "GET C `games/cells/ID`, `games/cells`". A base is a table row such as
/// "| C, API | `https://backendHost/api/` |". In a path, a word in capitals stands for any text within one segment, and
/// one that ends in "..." for the rest of the path; a query's pieces must all be in the request's.
class NamedRoutes {
public:
    /// Throws when a route names a base that the document lacks.
    explicit NamedRoutes(std::string_view document);

    /// Whether the document names the request "METHOD /path?query".
    bool Names(std::string_view request) const;
    std::size_t Size() const { return _routes.size(); }

private:
    struct Route {
        std::string method;
        std::unique_ptr<RE2> path;
        std::vector<std::unique_ptr<RE2>> query;
    };

    std::vector<Route> _routes;
};

/// A server's route pattern as a request that it would match: "{id}" becomes one segment, "{rest...}" two.
std::string Example(std::string pattern);

} // namespace zarnok::routes
