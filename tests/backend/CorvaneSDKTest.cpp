/*
 * Checks the backend client's callbacks, credentials, token storage and sign-in against a test
 * server, and the two date parsers on their own. The fixture's helpers start a call, run frames
 * until the requests have settled and return what the callbacks reported, so the tests read as if
 * the calls were synchronous. Faults added to the server replace its regular answers, and
 * StartClient stands for a restart that keeps the stored data.
 */
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SecretStore.h"
#include "tests/backend/BackendTest.h"

namespace zarnok {
namespace {

using testing::ElementsAre;

/// One entry for each callback that was called: "ok", or the error code.
struct Outcomes {
    // Success and failure share one list, so a callback that is missing, called twice or joined by
    // the other one fails the comparison with a single entry.
    std::vector<std::string> calls;

    auto Succeed()
    {
        // The callbacks point back to this object, so it must live until the requests have
        // settled, as it does in SignIn.
        return [this](const auto&) { calls.emplace_back("ok"); };
    }
    CorvaneSDK::OnFailed Failed()
    {
        return [this](int code, const std::string&) { calls.push_back(std::to_string(code)); };
    }
};

class CorvaneSDKTest : public BackendTest {
protected:
    std::vector<std::string> SignIn()
    {
        Outcomes outcomes;
        client->AuthenticateGG(server.AuthCode("Ada"), outcomes.Succeed(), outcomes.Failed());
        SettleRequests();
        return outcomes.calls;
    }

    // The backend sends its time as a text of milliseconds. The date must fit the pattern of
    // ParseBackendDate, whose result is used unchecked.
    void SetServerTime(std::string_view date)
    {
        const Json envelope{{"status", 200}, {"data", {{"time", std::to_string(*ParseBackendDate(date))}}}};
        server.AddFault({"common/time", "reply", envelope.dump()});
    }

    // An empty result means that the callback was not called, which is different from the answer
    // false.
    std::optional<bool> AskIfTokenIsValid()
    {
        std::optional<bool> answer;
        client->isAccessTokenValid([&](bool valid) { answer = valid; });
        SettleRequests();
        return answer;
    }
};

TEST_F(CorvaneSDKTest, EveryAnswerEndsInExactlyOneCallback)
{
    // The status inside the body decides: 202 succeeds, and 203 fails with the body's own code 9.
    // An HTTP error with a good body, missing data or status, and anything unreadable all end in
    // 102.
    const std::pair<TestServer::Fault, std::string> cases[] = {
        {{"", "reply", R"({"status": 202, "data": {"playerId": 77}})"}, "ok"},
        {{"", "reply", R"({"status": 203, "code": 9, "data": {"playerId": 1}})"}, "9"},
        {{"", "reply", R"({"status": 200, "data": {"playerId": 1}})", 404}, "102"},
        {{"", "reply", R"({"status": 200, "data": {}})"}, "102"},
        {{"", "reply", R"({"data": {"playerId": 1}})"}, "102"},
        {{"", "reply", "[200]"}, "102"},
        {{"", "reply", ""}, "102"},
        {{"", "rubbish"}, "102"},
        {{"", "truncate"}, "102"},
    };
    for (const auto& [fault, expected] : cases) {
        server.AddFault(fault);
        Outcomes outcomes;
        client->GetUserID_New(outcomes.Succeed(), outcomes.Failed());
        // The same answers must also be survived when no callbacks are given.
        client->GetUserID_New();
        SettleRequests();
        EXPECT_THAT(outcomes.calls, ElementsAre(expected)) << fault.kind << ' ' << fault.body;
    }
    // Only the first case succeeds. The player id 1 in the later, failed answers must not replace
    // 77.
    EXPECT_EQ(client->playerID(), "77");
}

TEST_F(CorvaneSDKTest, RequestsCarryOnlyTheCredentialsTheyNeed)
{
    ASSERT_THAT(SignIn(), ElementsAre("ok"));
    client->UpdateUserAge(31);
    client->onCheckNewVersionAvaiable(123, CorvaneSDK::PlatformOS::Android);
    SettleRequests();
    int age = 0;
    client->GetUserAge([&](int answer) { age = answer; });
    SettleRequests();
    EXPECT_EQ(age, 31);

    // Request line, then whether it carries the bearer token and the game key. The time and
    // sign-in requests carry neither, the update check only the game key. at(0) throws if a
    // request was never sent, so the table also proves that each one was made.
    const std::tuple<const char*, bool, bool> expectations[] = {
        {"POST /api/common/time", false, false},
        {"POST /tavsso/api/auth/google", false, false},
        {"GET /api/common/update/force/3/123", false, true},
        {"POST /api/games/players/advertising", true, true},
        {"PUT /api/games/players/me/age", true, true},
    };
    for (const auto& [line, bearer, game] : expectations) {
        const auto headers = server.Requests(line).at(0).headers;
        EXPECT_EQ(headers.contains("x-authorization"), bearer) << line;
        EXPECT_EQ(headers.contains("x-game"), game) << line;
    }
    EXPECT_EQ(server.Requests("PUT").at(0).headers.at("x-http-method-override"), "PUT");
    // A UUID written as text has 36 characters.
    EXPECT_EQ(server.Requests("advertising").at(0).params.at("advertisingId").size(), 36);
}

TEST_F(CorvaneSDKTest, TheTokenIsKeptSecretAndOutlivesTheRunButNotASignOut)
{
    EXPECT_EQ(AskIfTokenIsValid(), false);
    ASSERT_THAT(SignIn(), ElementsAre("ok"));
    EXPECT_TRUE(client->IsAuthenticated());

    // Written out first, so that the search below would also find a token that had slipped into
    // the preferences.
    prefs::Save();
    const auto token = secrets::Get(CorvaneSDK::TOKEN_STRING);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::DataFolder()))
        if (entry.is_regular_file())
            EXPECT_EQ(files::Read(entry)->find(token), std::string::npos) << entry;

    StartClient();
    // A stored token alone does not make a new client authenticated, although the check that
    // follows finds it valid.
    EXPECT_FALSE(client->IsAuthenticated());
    EXPECT_EQ(AskIfTokenIsValid(), true);
    device::SetReachable(false);
    // Offline, the form with a callback stays silent, while the one without still answers.
    EXPECT_EQ(AskIfTokenIsValid(), std::nullopt);
    EXPECT_TRUE(client->isAccessTokenValid());

    client->ClearToken();
    EXPECT_FALSE(secrets::Has(CorvaneSDK::TOKEN_REFRESH));
    StartClient();
    EXPECT_EQ(AskIfTokenIsValid(), false);
}

TEST_F(CorvaneSDKTest, ExpiryFollowsTheServersClockAndFallsBackToTheDevices)
{
    ASSERT_THAT(SignIn(), ElementsAre("ok"));
    // By the server's clock the token has long expired, whatever the device's clock says.
    SetServerTime("01/01/2999 00:00:00");
    EXPECT_EQ(AskIfTokenIsValid(), false);
    EXPECT_FALSE(client->isAccessTokenValid());

    // This is the largest 64-bit number. Taken as the time, it would put any expiry in the past,
    // so the answer true shows that the device's clock was used instead.
    server.AddFault({"common/time", "reply", R"({"status": 200, "data": {"time": "9223372036854775807"}})"});
    EXPECT_EQ(AskIfTokenIsValid(), true);
    server.AddFault({"common/time", "fail"});
    EXPECT_EQ(AskIfTokenIsValid(), true);
}

TEST_F(CorvaneSDKTest, AFailedSignInStoresNothing)
{
    // The grants below are measured against this moment.
    SetServerTime("02/03/2999 04:05:06");
    // A grant reports success with code 7, so a 7 among the outcomes shows that the client took
    // the code from the envelope.
    const auto grant = [](const char* token, const char* expiry) {
        const Json data{{"accessToken", token}, {"expireDate", expiry}};
        return TestServer::Fault{"auth/google", "reply", Json{{"status", 200}, {"code", 7}, {"data", data}}.dump()};
    };
    // An empty token fails with 401 even though its expiry lies ahead. A token that expires at the
    // very second of the server's time is already too old, and an expiry in another date pattern
    // is refused likewise.
    const std::pair<TestServer::Fault, std::string> cases[] = {
        {{"auth/google", "fail"}, "401"},         {{"auth/google", "rubbish"}, "401"},
        {{"auth/google", "refuse"}, "400"},       {grant("", "01/01/3000 00:00:00"), "401"},
        {grant("t", "02/03/2999 04:05:06"), "7"}, {grant("t", "3000-01-01"), "7"},
    };
    for (const auto& [fault, expected] : cases) {
        server.AddFault(fault);
        EXPECT_THAT(SignIn(), ElementsAre(expected)) << fault.kind << ' ' << fault.body;
        EXPECT_FALSE(client->IsAuthenticated());
        EXPECT_FALSE(secrets::Has(CorvaneSDK::TOKEN_STRING));
    }
}

TEST(BackendDateTest, ReadsOnlyRealDatesInTheExactPattern)
{
    // The day comes before the month: 2 January is one day, 86,400 seconds, plus 3,723 for
    // 01:02:03, which makes 90,123 seconds.
    EXPECT_EQ(ParseBackendDate("02/01/1970 01:02:03"), 90'123'000);
    EXPECT_EQ(ParseBackendDate("29/02/2024 00:00:00"), 1'709'164'800'000);
    // In turn: no text, a leap day in a common year, month 13, single digits, hour 24, and a
    // character too many.
    for (const char* text : {"", "29/02/2023 00:00:00", "01/13/2024 00:00:00", "1/1/2024 00:00:00",
                             "01/01/2024 24:00:00", "01/01/2024 00:00:00Z"})
        EXPECT_EQ(ParseBackendDate(text), std::nullopt) << text;
}

TEST(BackendDateTest, ReadsACellsDateInEachFormThatABackendMayWellUse)
{
    // Offsets are taken off to reach UTC: 01:30 at +01:30 and 23:00 the day before at -0100 are
    // both midnight. The fraction .25 means 250 milliseconds, not 25. Bare digits count as
    // milliseconds, but a negative or far too large number is refused.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"29/02/2024 00:00:00", 1'709'164'800'000},
        {"1709164800250", 1'709'164'800'250},
        {"2024-02-29T00:00:00Z", 1'709'164'800'000},
        {"2024-02-29 00:00:00", 1'709'164'800'000},
        {"2024-02-29T00:00:00.25Z", 1'709'164'800'250},
        {"2024-02-29T01:30:00+01:30", 1'709'164'800'000},
        {"2024-02-28T23:00:00-0100", 1'709'164'800'000},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-02-29T00:00:00 UTC", std::nullopt},
        {"99999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseCellDate(text), expected) << text;
}

} // namespace
} // namespace zarnok
