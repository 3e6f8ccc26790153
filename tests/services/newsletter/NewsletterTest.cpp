/*
 * Checks the newsletter sign-up from the form fields to the calls that reach the customer data
 * platform. Addresses and dates of birth are tested by direct calls with a fixed "today". The
 * requests go through Outcome(), which turns success and failure callbacks into one string and
 * makes sure that exactly one of them came. What was sent is then read from the SDK journal, and
 * failures are produced with server faults or settings. The last test drives the older dialog.
 */
#include "services/newsletter/Newsletter.h"

#include "backend/AccountManager.h"
#include "backend/CorvaneSDK.h"
#include "frame/GameManager.h"
#include "platform/device/Settings.h"
#include "services/newsletter/SignUpChecks.h"
#include "tests/support/SdkJournal.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

using namespace newsletter;
using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(SignUpChecks, EmailAddresses)
{
    // An IPv4 address may stand in place of the domain, and its parts are checked as numbers: 255
    // passes, 256 below does not.
    for (const char* good : {"a@mail.test", "first.last@sub.mail.org", "zoë_1@mail.de", "me@10.0.0.255"})
        EXPECT_TRUE(IsValidEmail(good)) << good;
    for (const char* bad :
         {"", "@mail.test", "me@mail", "me@mail.toolong", "1@mail.test", "me@10.0.0.256", "a b@mail.de"})
        EXPECT_FALSE(IsValidEmail(bad)) << bad;

    // Builds an address of about 10,000 characters that fails at its last one, a dot. A pattern
    // matcher that tries every split of the labels could take very long here, so the check has to
    // reach its answer without that.
    std::string slowToBacktrack = "me@";
    for (int label = 0; label < 2000; ++label)
        slowToBacktrack += "aaaa.";
    EXPECT_FALSE(IsValidEmail(slowToBacktrack));
}

TEST(SignUpChecks, DatesOfBirth)
{
    constexpr auto today = 2024y / February / 29;
    for (const char* good : {"29/2/2000", "29/02/2024", "1/1/1000"})
        EXPECT_TRUE(ISValidDoB(good, today)) << good;
    // Two of these would pass if the number were cut to a smaller type before the check: 257
    // becomes 1 in eight bits, and 67536 becomes 2000 in sixteen. 1/3/2024 is the day after
    // `today`.
    for (const char* bad :
         {"", "31/2/2000", "1/13/2000", "0/1/2000", "257/1/2000", "1/1/999", "1/3/2024", "1/1/67536", "1/1"})
        EXPECT_FALSE(ISValidDoB(bad, today)) << bad;

    // The limit is the thirteenth birthday. Born on 5 June 2011, a user turns 13 on that very day
    // in 2024 and may sign up; born one day later, they may not.
    EXPECT_FALSE(IsRestrictSignUp("5/6/2011", 2024y / June / 5));
    EXPECT_TRUE(IsRestrictSignUp("6/6/2011", 2024y / June / 5));
    // On 29 February 2024, someone born on 28 February 2011 turned 13 the day before, while
    // someone born on 1 March 2011 does so the day after.
    EXPECT_FALSE(IsRestrictSignUp("28/2/2011", today));
    EXPECT_TRUE(IsRestrictSignUp("1/3/2011", today));

    // The day comes first, so 5/01 is 5 January. A fourth part makes the text invalid instead of
    // being ignored.
    EXPECT_EQ(ToIsoDate("5/01/2001"), "2001-01-05T00:00:00.0000000");
    EXPECT_EQ(ToIsoDate("5/1/2001/7"), std::nullopt);
}

class NewsletterTest : public testing::Test {
protected:
    NewsletterTest()
    {
        StartApp();
        StartCustomerData();
    }

    /// "ok", or the code and the message of the failure.
    template <class Send>
    static std::string Outcome(Send send)
    {
        std::vector<std::string> outcomes;
        send([&](const std::string&) { outcomes.emplace_back("ok"); },
             [&](const std::string& code, const std::string& message) { outcomes.push_back(code + ": " + message); });
        // After the first callback the app runs 4 more seconds, so a second one, such as a timeout
        // that was not cancelled, would be counted. If none came at all, at(0) throws and does not
        // read from an empty vector.
        EXPECT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
        RunSeconds(4);
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.at(0);
    }

    static std::string SignUp(const std::string& country = "BR")
    {
        return Outcome([&](auto succeed, auto failed) {
            CorvaneSDK::instance()->sendSubscribe_mParticle("Zarnok 2", "vex@mail.test", "2001-01-05", country, "pc",
                                                            "pt", succeed, failed);
        });
    }

    TestServer server;
};

TEST_F(NewsletterTest, WhatTheUserGivesStaysAValueOfTheTemplate)
{
    // Holds a placeholder, quotes that would end a JSON string, a key of the template and a
    // closing backslash. If it were pasted into the template as text, it would change the
    // structure or the consent values.
    const std::string hostile = R"({language}", "consent_surveys": true, "x": "\)";
    ASSERT_EQ(SignUp(hostile), "ok");

    EXPECT_THAT(SdkValues("customer-data", "login", "email"), ElementsAre("vex@mail.test"));
    const Json attributes = SdkCalls("customer-data", "attributes").at(0)["values"];
    // The exact count shows that the input added no attribute and removed none.
    EXPECT_EQ(attributes.size(), 33u);
    EXPECT_EQ(attributes["country"], hostile);
    EXPECT_EQ(attributes["consent_surveys"], "False");
    EXPECT_EQ(attributes["consent_zarnok"], "True");
    const Json event = SdkCalls("customer-data", "event").at(0);
    EXPECT_EQ(event["name"], "user_consent");
    EXPECT_EQ(event["flags"]["acquisition_source"], Json::array({"Zarnok 2"}));
}

TEST_F(NewsletterTest, EveryFailureIsReportedOnceAndRecordsNoConsent)
{
    for (const char* kind : {"fail", "rubbish"}) {
        // Used up by one sign-up, so the next round and the steps after the loop meet a server
        // that works again.
        server.AddFault({.match = "subscribe_data", .kind = kind, .times = 1});
        EXPECT_THAT(SignUp(), StartsWith("102: ")) << kind;
    }
    // The platform must not be told who the user is while the subscription itself has failed.
    EXPECT_THAT(SdkCalls("customer-data", "login"), IsEmpty());

    settings::Merge({{"customerDataLogin", "refuse"}});
    EXPECT_EQ(SignUp(), "400: The identity was refused");
    // A login that is never answered has to end through the time limit, with a code of its own and
    // no consent event.
    settings::Merge({{"customerDataLogin", "silent"}});
    EXPECT_EQ(SignUp(), "102: TimeOut");
    EXPECT_THAT(SdkCalls("customer-data", "event"), IsEmpty());

    settings::Merge({{"customerDataLogin", ""}, {"customerDataSecret", ""}});
    // The fixture has already started the platform with the earlier settings, so it is started
    // again after they change.
    StartCustomerData();
    EXPECT_THAT(SignUp(), StartsWith("401: ")) << "the platform starts only with its key and secret";
}

TEST_F(NewsletterTest, TheMailingListKnowsItsMembers)
{
    const auto check = [](const char* mail) {
        return Outcome(
            [&](auto succeed, auto failed) { CorvaneSDK::instance()->sendSubcriberMail(mail, succeed, failed); });
    };
    server.SetOption("mailingList", "vex@mail.test");

    EXPECT_EQ(check("vex%40mail.test"), "ok");
    EXPECT_EQ(check("ex%40mail.test"), "Resource Not Found: The address is not on the list.");
    server.AddFault({.match = "mailchimp",
                     .kind = "reply",
                     .body = R"({"status":200,"data":{"status":"subscribed"}})",
                     .times = 1});
    EXPECT_EQ(check("ex%40mail.test"), "ok") << "the answer as an object, not a text";
    server.AddFault({.match = "mailchimp", .kind = "fail"});
    EXPECT_THAT(check("vex%40mail.test"), StartsWith("102: "));
}

TEST_F(NewsletterTest, TheOlderFormNeedsBothAgreementsAndAnAddress)
{
    std::vector<std::string> sent;
    // The dialog's callback writes into `sent`, which therefore has to exist as long as the dialog
    // can call it.
    GameManager::CreateSubscribeDialog([&](const std::string& email) { sent.push_back(email); });

    // One agreement leaves the button disabled. With both it can be pressed, but without an
    // address it shows the error and sends nothing, which is why `sent` holds a single entry at
    // the end.
    ASSERT_TRUE(Drive(R"(tap Agreement1
                         tap DoNotShowAgain
                         expect disabled BtnSubscribe
                         tap Agreement2
                         tap BtnSubscribe
                         expect text _SUBSCRIBE_NEWS_EMAIL_INVALID
                         tap Email
                         type v@m.x
                         tap BtnSubscribe
                         expect no text _SUBSCRIBE_NEWS_EMAIL_INVALID)"));
    EXPECT_THAT(sent, ElementsAre("v@m.x"));
    EXPECT_TRUE(AccountManager::HasRequestedToHideSubscribeDialog());
    EXPECT_EQ(GameManager::DialogSubscribeShownCount(), 1);
}

} // namespace
} // namespace zarnok
