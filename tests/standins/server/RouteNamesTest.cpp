/*
 * Parses one small document and checks which requests it names, how server patterns become
 * requests, and that an undefined base throws.
 */
#include "tests/standins/server/RouteNames.h"

#include <gtest/gtest.h>

namespace zarnok::routes {
namespace {

// The rooms row breaks inside its list of paths, so the document also covers a list that goes on
// in the next line.
constexpr auto kDocument = R"(
| base | address |
|---|---|
| C, API | `https://backendHost/api/` |
| S, site | `https://siteHost/` |

| call | method and path |
|---|---|
| cell | GET C `games/cells/ID`, PUT C `games/cells/ID` |
| rooms | POST C `room/create`, `room/find`,
  `room/quick_join` |
| index | GET S `admin.php?action=index` |
| object | GET S `objects/KEY...` |
| title | GET S `Image/TITLE.gif` |
)";

TEST(RouteNamesTest, NamesWhatTheDocumentSaysAndNothingElse)
{
    const NamedRoutes named(kDocument);
    // Two for the cell, three for the rooms, and one each for index, object and title.
    EXPECT_EQ(named.Size(), 8);

    // An encoded slash stays within its segment, so "a%2F.." is a single ID. A placeholder needs
    // at least one character, so "cells/" is refused. Extra query pieces are allowed, but a
    // missing one is not.
    const struct {
        const char* request;
        bool named;
    } cases[] = {
        {"GET /api/games/cells/a1", true},
        {"PUT /api/games/cells/a%2F..", true},
        {"DELETE /api/games/cells/a1", false},
        {"GET /api/games/cells/a1/more", false},
        {"GET /api/games/cells/", false},
        {"GET /games/cells/a1", false},
        {"POST /api/room/quick_join", true},
        {"POST /api/room/find?code=1", true},
        {"GET /admin.php?game=z&action=index", true},
        {"GET /admin.php?action=other", false},
        {"GET /admin.php", false},
        {"GET /objects/a/b/c", true},
        {"GET /Image/comet.gif", true},
        {"GET /Image/comet.png", false},
        {"GET /Image/x/comet.gif", false},
    };
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(named.Names(request), expected) << request;
}

TEST(RouteNamesTest, AServersPatternBecomesARequestThatItMatches)
{
    const NamedRoutes named(kDocument);
    EXPECT_EQ(Example("GET /api/games/cells/{cell}"), "GET /api/games/cells/x1");
    EXPECT_TRUE(named.Names(Example("GET /objects/{key...}")));
    // The example is "/api/games/x1/x1/more", which no path in the document matches.
    EXPECT_FALSE(named.Names(Example("GET /api/games/{kind}/x1/more")));
}

TEST(RouteNamesTest, ARouteOnAnUnknownBaseIsAnError)
{
    // The text defines base C, but the route asks for Q.
    EXPECT_THROW(NamedRoutes("| C, API | `https://h/api/` |\nGET Q `x`"), std::runtime_error);
}

} // namespace
} // namespace zarnok::routes
