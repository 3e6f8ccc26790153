/*
 * Checks how the client takes over what the server configures: the legal and country indexes, the
 * controller presets and the game title. Each test sets server options or adds a fault, lets the
 * client ask, settles the requests and then looks at the values in GameConfigs, the stored files
 * or the returned title. The common rule is that a bad download must leave something usable in
 * force.
 */
#include "platform/storage/Files.h"
#include "tests/backend/BackendTest.h"

namespace zarnok {
namespace {

// The age that applies once the country index shipped with the app is in use. The tests give other
// indexes 20 or 30, so the applied age tells which index won.
constexpr int kShippedAge = 13;

/// A country index that can be told from the others by the age it gives this device's country.
std::string IndexWithAge(int age)
{
    return fmt::format(R"({{"countries": [{{"id": "us", "type": "consent", "age": {}}}]}})", age);
}

std::string Content(const files::Path& file)
{
    // A missing file and an empty one both read as "", so a test that needs the file must check
    // for that first.
    const auto text = files::Read(file);
    return text ? *text : "";
}

class RemoteConfigTest : public BackendTest {
protected:
    /// "done" or "error".
    std::string CheckLegal()
    {
        // Outcomes are appended, not assigned, so a check that calls back twice gives "donedone"
        // or "doneerror" and fails the comparison. The age is cleared so that one left by an
        // earlier check cannot pass for a new result.
        std::string outcome;
        GameConfigs::userAgeGateUnderage = 0;
        client->CheckForUpdateLegal([&] { outcome += "done"; }, [&] { outcome += "error"; });
        SettleRequests();
        return outcome;
    }

    files::Path legalFile = GameConfigs::DOWNLOAD_PATH() / "Legal-CountryIndex/legal.txt";
    files::Path countryFile = GameConfigs::DOWNLOAD_PATH() / "Legal-CountryIndex/country_regulation.txt";
};

TEST_F(RemoteConfigTest, AnyOtherLegalVersionWithdrawsConsent)
{
    ASSERT_EQ(CheckLegal(), "done");
    // The version that the first check stored is 1, so asking again changes nothing. 5 withdraws
    // consent once and not when repeated, and going back to 4 withdraws it too: any difference
    // counts, not only an increase.
    for (const auto& [version, withdrawn] : {std::pair{"1", false}, {"5", true}, {"5", false}, {"4", true}}) {
        GameConfigs::SetConsentAccepted(true);
        GameConfigs::SetLegalReferenceUpdated(false);
        server.SetOption("legalVersion", version);
        EXPECT_EQ(CheckLegal(), "done");
        EXPECT_EQ(GameConfigs::ConsentAccepted(), !withdrawn) << version;
        EXPECT_EQ(GameConfigs::LegalReferenceUpdated(), withdrawn) << version;
    }
}

TEST_F(RemoteConfigTest, AnUnusableLegalIndexAppliesTheShippedCountriesAndKeepsTheStoredFile)
{
    ASSERT_EQ(CheckLegal(), "done");
    const auto stored = Content(legalFile);
    ASSERT_NE(stored, "");
    for (const TestServer::Fault& fault : std::vector<TestServer::Fault>{{"legals2", "fail"},
                                                                         {"legals2", "rubbish"},
                                                                         {"legals2", "reply", R"({"L": "x", "C": 3})"},
                                                                         {"legals2", "reply", R"({"L": "9"})"}}) {
        server.AddFault(fault);
        EXPECT_EQ(CheckLegal(), "error") << fault.body;
        EXPECT_EQ(GameConfigs::userAgeGateUnderage, kShippedAge);
        EXPECT_EQ(Content(legalFile), stored);
    }
    // The last reply had a readable L but no C. Its 9 is taken over although the check as a whole
    // ended in an error.
    EXPECT_EQ(GameConfigs::LegalReferenceVersion(), 9);
}

TEST_F(RemoteConfigTest, ChoosesAmongTheStoredTheShippedAndANewerCountryIndex)
{
    struct Case {
        const char* name;
        std::string stored;
        int lastVersion, announced;
        std::string served;
        int appliedAge, lastVersionAfter;
    };
    // The shipped index counts as version 3. With 3 recorded and 2 announced the stored index
    // stays, while a recorded -1 makes the shipped one win. An announced 4 is downloaded, but if
    // it does not parse, the shipped index applies and the recorded version stays 3.
    const Case cases[] = {
        {"first start", "", -1, 3, "", kShippedAge, 3},
        {"stored one is current", IndexWithAge(20), 3, 2, "", 20, 3},
        {"app ships a newer one", IndexWithAge(20), -1, 2, "", kShippedAge, 3},
        {"stored one is damaged", "{", 3, 3, "", kShippedAge, 3},
        {"download is rubbish", IndexWithAge(20), 3, 4, "<html>", kShippedAge, 3},
        {"download is newer", IndexWithAge(20), 3, 4, IndexWithAge(30), 30, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.stored.empty() || files::Replace(countryFile, c.stored));
        GameConfigs::SetLastCountryReferenceVersion(c.lastVersion);
        server.SetOption("countryVersion", std::to_string(c.announced));
        server.SetOption("countryIndex", c.served);

        EXPECT_EQ(CheckLegal(), "done");
        EXPECT_EQ(GameConfigs::userAgeGateUnderage, c.appliedAge);
        EXPECT_EQ(GameConfigs::LastCountryReferenceVersion(), c.lastVersionAfter);
        // Whichever index won, the file left on the device must be valid, so a damaged one has to
        // be replaced.
        EXPECT_TRUE(GameConfigs::IsValidCountryIndex(Content(countryFile)));
    }
    EXPECT_EQ(Content(countryFile), IndexWithAge(30));
    EXPECT_EQ(GameConfigs::CountryReferenceVersion(), 4);
}

TEST_F(RemoteConfigTest, OnlyPresetsThatParseReplaceTheStoredOnes)
{
    const auto download = [&] {
        client->DownloadControllerMappingFromServer();
        SettleRequests();
        return Content(GameConfigs::SETTING_PATH() / "updated_controller_mapping.txt");
    };
    const auto presets = download();
    EXPECT_THAT(presets, testing::HasSubstr("_model"));
    for (const char* kind : {"fail", "rubbish", "refuse", "truncate"}) {
        server.AddFault({"controller_mapping", kind});
        EXPECT_EQ(download(), presets) << kind;
    }
}

TEST_F(RemoteConfigTest, AskingForAMissingTitleFetchesTheConfigurationAgain)
{
    // The first call finds no title and starts a fetch, and the second returns what it brought.
    // Settling again keeps a fetch begun by the second call from reaching into the next case.
    const auto titleFrom = [&](const char* configuration) {
        server.SetOption("gameConfig", fmt::format(R"({{"configuration": {}}})", configuration));
        client->GetGameTitle();
        SettleRequests();
        auto title = client->GetGameTitle();
        SettleRequests();
        return title;
    };
    EXPECT_EQ(titleFrom(R"({"uselocalname": "0", "name": ""})"), "");
    EXPECT_EQ(titleFrom(R"({"uselocalname": "0", "name": "Remote"})"), "Remote");
    // A title is held by now, so the new configuration is not fetched. Only after StartClient does
    // the local name get its turn.
    EXPECT_EQ(titleFrom(R"({"uselocalname": "1"})"), "Remote");
    StartClient();
    EXPECT_EQ(titleFrom(R"({"uselocalname": "1", "name": "Remote"})"), "Zarnok 2");
}

} // namespace
} // namespace zarnok
