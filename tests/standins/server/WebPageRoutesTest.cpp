/*
 * Follows the legal links that a running server hands out for a row of country codes. For each
 * code it asks for the link list, compares the terms address with the expected one, then fetches
 * both linked pages and looks for the language mark. One server serves the whole table, since the
 * rows only read from it.
 */
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using testing::HasSubstr;

// Each column of the app's web-link table asks for the legal documents of its language and country.
TEST(WebPageRoutesTest, TheLegalLinksLeadToTheDocumentsOfTheirLanguageAndCountry)
{
    struct Case {
        const char* code;
        const char* terms;
        const char* language;
        const char* heading;
    };
    // Codes may share a document: "nl" expects the UK English one, while the unknown "xx" and the
    // empty code expect the US one.
    const Case cases[] = {
        {"us", "/legals/english-us-terms-of-use/", "en", "Terms of Use"},
        {"uk", "/legals/english-uk-terms-of-use/", "en", "Terms of Use"},
        {"ca", "/legals/english-ca-terms-of-use/", "en", "Terms of Use"},
        {"nl", "/legals/english-uk-terms-of-use/", "en", "Terms of Use"},
        {"de", "/legals/german-terms-of-use/", "de", "Nutzungsbedingungen"},
        {"fr", "/legals/french-terms-of-use/", "fr", "Conditions d'utilisation"},
        {"ru", "/legals/russian-terms-of-use/", "ru", "Условия использования"},
        {"xx", "/legals/english-us-terms-of-use/", "en", "Terms of Use"},
        {"", "/legals/english-us-terms-of-use/", "en", "Terms of Use"},
    };
    const TestServer server;
    for (const Case& c : cases) {
        const Json links = server.Call("GET", fmt::format("/legals/links.json?t={}", c.code)).Parsed();
        const std::string terms = links["TOU"].get<std::string>();
        const std::string privacy = links["PP"].get<std::string>();
        EXPECT_EQ(terms, server.Url(c.terms) + "?v=1") << c.code;

        for (const std::string& link : {terms, privacy}) {
            const auto page = server.Call("GET", link.substr(server.Url("").size()));
            EXPECT_EQ(page.status, 200) << link;
            EXPECT_THAT(page.body, HasSubstr(fmt::format("<html lang=\"{}\">", c.language))) << link;
        }
        EXPECT_THAT(server.Call("GET", c.terms).body, HasSubstr(c.heading)) << c.code;
    }
}

} // namespace
} // namespace zarnok
