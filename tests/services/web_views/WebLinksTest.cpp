/*
 * Checks how web links are chosen and replaced. The table tests cover the choice of a column by
 * language and region and the fallback to a built-in address. The fixture loads links from a test
 * server and reports through Load() whether that succeeded, so the tests can compare the links
 * before and after good and bad answers.
 */
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "services/web_views/WebLinkTable.h"
#include "services/web_views/WebviewManager.h"
#include "tests/support/Frames.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

TEST(WebLinksTest, TheLanguageChoosesTheColumnAndFailingThatTheRegion)
{
    // A language with a column of its own wins over the region: "de" in GB gives 5. English
    // depends on the region, with 8 for CA, 1 for US and 0 for FR. Korean has no column, so the
    // region decides, and one without a match, such as FR, ends at 1.
    const std::vector<std::tuple<const char*, const char*, std::size_t>> cases{
        {"de", "GB", 5}, {"ru", "US", 11}, {"nl", "BE", 7}, {"en", "CA", 8}, {"en", "US", 1},
        {"en", "FR", 0}, {"ko", "FR", 1},  {"ko", "AU", 2}, {"ko", "GB", 0}, {"ca", "ES", 1},
    };
    for (const auto& [language, region, column] : cases)
        EXPECT_EQ(WebLinkTable::LanguageIndex(language, region), column) << language << '_' << region;
}

TEST(WebLinksTest, AMissingRowOrCellGivesTheBuiltInAddress)
{
    settings::Merge({{"siteHost", "site.test"}});
    // The first cell is the key, and column 0 follows it. "Short" ends after column 0 while column
    // 1 is asked for; the caller's address is returned then, not the neighbouring cell.
    const WebLinkTable table("Full,{site}/gb,{site}/us\nShort,{site}/gb\n");
    EXPECT_EQ(table.GetURL("Full", "built-in"), "https://site.test/us");
    EXPECT_EQ(table.GetURL("Short", "built-in"), "built-in");
    EXPECT_EQ(table.GetURL("Absent", "built-in"), "built-in");
}

class LegalLinksTest : public testing::Test {
protected:
    bool Load()
    {
        std::vector<bool> outcomes;
        web.LoadLink([&] { outcomes.push_back(true); }, [&] { outcomes.push_back(false); });
        EXPECT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
        // Two more frames give a second callback the chance to show up, so the count below proves
        // that there was one outcome.
        RunFrames(2);
        EXPECT_EQ(outcomes.size(), 1U);
        return outcomes.at(0);
    }

    // Members are built in the order of their declaration, so the server is running before the
    // manager is created.
    TestServer server;
    WebviewManager& web = World::CreateRoot("Web").Add<WebviewManager>();
};

TEST_F(LegalLinksTest, AReplyReplacesTheLinksItNamesAndAFailureNone)
{
    const std::string terms = server.Url("/legals/english-us-terms-of-use/");
    // The reply names only the privacy policy, so the terms must keep their earlier address.
    server.AddFault({.match = "links.json", .kind = "reply", .body = R"({"PP": "https://new.test/"})", .times = 1});
    EXPECT_TRUE(Load());
    for (const char* kind : {"fail", "rubbish", "truncate"}) {
        server.AddFault({.match = "links.json", .kind = kind, .times = 1});
        // None of these answers may change a link, not even one that is cut off halfway. The
        // address from the first reply has to survive all three.
        EXPECT_FALSE(Load()) << kind;
    }
    EXPECT_EQ(web.LinkPrivacyPolicy(), "https://new.test/");
    EXPECT_EQ(web.LinkTermsOfService(), terms);

    // The faults are used up, so the server's own file arrives now, and its terms link carries a
    // version.
    EXPECT_TRUE(Load());
    EXPECT_EQ(web.LinkTermsOfService(), terms + "?v=1");
}

TEST_F(LegalLinksTest, EveryLinkLeadsToSomethingOnTheServer)
{
    for (const std::string& link : {web.LinkTermsOfService(), web.LinkPrivacyPolicy(), WebviewManager::LinkCheckNews(),
                                    WebviewManager::LinkNews(), WebviewManager::LinkLegalFeedIndex(),
                                    WebviewManager::LinkCountryRegulationIndex(), WebviewManager::LinkContact(),
                                    WebviewManager::LinkFAQ(), WebviewManager::LinkKolmarShop()})
        EXPECT_EQ(server.Call("GET", link.substr(server.Url("").size())).status, 200) << link;
}

} // namespace
} // namespace zarnok
