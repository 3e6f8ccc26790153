/*
 * Checks the help desk from the user's name to the poll for replies and the pages themselves. The
 * rules for names and for the hidden fields of a request are tested by direct calls. For the poll,
 * a scripted SDK keeps the callback of each update request, so a test decides when an answer comes
 * and how many replies it reports, while the app's clock gives the intervals. The view tests drive
 * the real pages against a test server, with a user name already stored.
 */
#include "frame/config/GameConfigs.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "platform/sdk/Sdk.h"
#include "services/help_desk/ZendeskConstant.h"
#include "services/help_desk/ZendeskManager.h"
#include "services/help_desk/ZendeskUserInput.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(HelpDesk, ANameHasThreeToAHundredUtf16Units)
{
    // The length is counted in UTF-16 units, not in bytes or visible characters. "a🙂" has 1 + 2 =
    // 3 units and just passes.
    for (const std::string& good : {std::string("Зоя"), std::string(100, 'a'), std::string("a🙂")})
        EXPECT_TRUE(ZendeskUserInput::ValidateUsername(good)) << good;
    // "Яя" takes four bytes in UTF-8 but is two units, so it is too short. 99 letters and an emoji
    // make 99 + 2 = 101 units, one too many, although that is 100 characters.
    for (const std::string& bad : {std::string("Яя"), std::string(101, 'a'), std::string(99, 'a') + "🙂"})
        EXPECT_FALSE(ZendeskUserInput::ValidateUsername(bad)) << bad;
}

TEST(HelpDesk, AChildsRequestsCarryNoAdvertisingId)
{
    // The two settings give the numbers of the custom fields: 1 for the advertising id, 2 for the
    // age type. The expected pairs below use them as keys.
    settings::Merge({{"zendesk_advertisingId", "1"}, {"zendesk_typeAge", "2"}});
    StartApp();
    GameConfigs::SetSavedLimitOverAge(16);

    prefs::SetInt("KEY_USER_AGE", 12);
    EXPECT_THAT(ZendeskConstant::InvisibleCustomFields("ad"), ElementsAre(Pair(2, "data_request_underage_old")));
    // At 14 the id is sent although the saved limit is 16, so that limit is not what decides here.
    prefs::SetInt("KEY_USER_AGE", 14);
    EXPECT_THAT(ZendeskConstant::InvisibleCustomFields("ad"),
                ElementsAre(Pair(1, "ad"), Pair(2, "data_request_overage_old")));
}

TEST(HelpDesk, EnterInTheNameIsItsConfirmButton)
{
    StartApp();
    TestServer server;
    ZendeskManager::instance()->OpenHelpCenter(HelpCenterWindow::none);
    // "Ve" has two units, so Return leaves the prompt open and stores nothing. The field keeps its
    // text, and the added "x" makes "Vex", which is long enough.
    EXPECT_TRUE(Drive(R"(
        tap Name
        type Ve
        key Return
        expect visible NamePrompt
        expect pref zendesk_username unset
        tap Name
        type x
        key Return
        expect hidden NamePrompt
        expect pref zendesk_username Vex)"));
}

/// An SDK whose readiness and answers the test decides.
struct ScriptedHelpDesk final : sdk::HelpDesk {
    // Keeps a reference to the desk that made it, so that desk must outlive the session. Readiness
    // is read from the desk at the time of the call, which lets a test change it while the poll is
    // running.
    struct Session final : sdk::HelpDeskSession {
        explicit Session(ScriptedHelpDesk& owner) : desk(owner) {}

        bool IsInitialised() override { return desk.ready; }
        void SetRequestDefaults(RequestDefaults) override {}
        void LimitArticlesTo(std::int64_t) override {}
        void Show(Object&, Page) override {}
        bool GoBack() override { return false; }
        // Stores the callback without calling it. The request stays unanswered until a test calls
        // the stored function with a number of replies.
        void GetUpdates(std::function<void(int)> done) override { desk.polls.push_back(std::move(done)); }
        void MarkRequestsAsRead() override { ++desk.markedAsRead; }

        ScriptedHelpDesk& desk;
    };

    std::unique_ptr<sdk::HelpDeskSession> Start(const std::string&, const std::string&) override
    {
        return std::make_unique<Session>(*this);
    }
    Translations ReadTranslations() override { return {}; }

    bool ready = true;
    std::vector<std::function<void(int)>> polls;
    int markedAsRead = 0;
};

class ReplyPoll : public testing::Test {
protected:
    ReplyPoll()
    {
        StartApp();
        auto scripted = std::make_unique<ScriptedHelpDesk>();
        // The pointer is taken before ownership moves to the installed SDK, because `scripted` is
        // empty afterwards. It stays valid as long as that SDK is installed.
        desk = scripted.get();
        sdk::Install<sdk::HelpDesk>(std::move(scripted));
        // Starts the countdown to the first poll, so the times in the tests count from the end of
        // this constructor.
        ZendeskManager::instance()->onTriggerCSRequest();
    }

    // Runs the app until one more update request arrives and returns the time that took. Rounding
    // to whole seconds absorbs the few frames by which a poll may be late.
    long SecondsToNextPoll() const
    {
        const double start = Clock::Now();
        const std::size_t before = desk->polls.size();
        EXPECT_TRUE(RunUntil([&] { return desk->polls.size() > before; }));
        return std::lround(Clock::Now() - start);
    }

    ScriptedHelpDesk* desk;
};

TEST_F(ReplyPoll, ComesAfterFifteenSecondsAndThenFortyFiveAfterEachAnswer)
{
    RunSeconds(10);
    // A second trigger must not restart the countdown: 10 seconds have passed and 5 of the 15
    // remain.
    ZendeskManager::instance()->onTriggerCSRequest();
    EXPECT_EQ(SecondsToNextPoll(), 5);

    // The request waits 3 seconds for its answer. The next interval is still 45 seconds, not 42,
    // so it counts from the answer and not from the request.
    RunSeconds(3);
    desk->polls.back()(0);
    EXPECT_EQ(SecondsToNextPoll(), 45);
    EXPECT_EQ(desk->markedAsRead, 0);

    // Two replies bring up one message and mark the requests as read once, whereas the answer of
    // zero above did neither.
    desk->polls.back()(2);
    ASSERT_TRUE(Drive("expect text _ZD_MESSAGE_RECEIVED_"));
    EXPECT_EQ(desk->markedAsRead, 1);
    EXPECT_EQ(SecondsToNextPoll(), 45);
}

TEST_F(ReplyPoll, RetriesEveryFiveSecondsAndOutlivesAClosedHelpDesk)
{
    desk->ready = false;
    // Attempts fall at 15 and 20 seconds and find the SDK not ready. The next is due at 25, which
    // is 4 seconds after the 21 that have run.
    RunSeconds(21);
    desk->ready = true;
    EXPECT_EQ(SecondsToNextPoll(), 4);

    // The last request is still unanswered here. Closing and triggering again must nevertheless
    // lead to a new poll, after 5 seconds.
    ZendeskManager::instance()->CloseZendesk();
    ZendeskManager::instance()->onTriggerCSRequest();
    EXPECT_EQ(SecondsToNextPoll(), 5);
}

class HelpDeskView : public testing::Test {
protected:
    HelpDeskView()
    {
        StartApp();
        prefs::SetString("zendesk_username", "Vex");
    }

    TestServer server;
};

TEST_F(HelpDeskView, OpensOnThePageAskedForAndEndsWithItsScene)
{
    ZendeskManager& manager = *ZendeskManager::instance();
    manager.OpenHelpCenterCategory(1);
    ASSERT_TRUE(Drive("expect text \"Saving your game\"\nexpect no text Rewinding"));
    EXPECT_TRUE(manager.isOpened());

    // Loading another scene closes the help desk. The manager has to notice this, or the next
    // opening would start from a state that no longer exists.
    ASSERT_TRUE(Drive("scene Stage"));
    EXPECT_FALSE(manager.isOpened());

    manager.OpenHelpCenter(HelpCenterWindow::Ticket);
    EXPECT_TRUE(Drive("expect text \"You have not sent any requests yet.\""));
}

TEST_F(HelpDeskView, AnAnswerThatComesAfterItsPageHasGoneIsDropped)
{
    // The articles stay pending while the user goes back and opens the request form. Heal() then
    // lets the answer through, and waiting until no work is in flight makes sure that it has
    // arrived before the check.
    server.AddFault({.match = "help-desk/articles", .kind = "stall"});
    ZendeskManager::instance()->OpenHelpCenter(HelpCenterWindow::none);
    ASSERT_TRUE(Drive("tap BtnArticles\ntap BtnBack\ntap BtnNewRequest"));
    server.Heal();
    ASSERT_TRUE(RunUntil([] { return !mainthread::WorkInFlight::Any(); }));

    // The short wait gives the late answer some frames in which it could wrongly appear on the new
    // page.
    EXPECT_TRUE(Drive("wait 0.1\nexpect visible Message\nexpect no text Rewinding"));
}

TEST_F(HelpDeskView, TheWebVersionRetriesOfflineAndItsButtonClosesThePage)
{
    // The network goes off before the page is opened, so the first load fails and offers another
    // try. The button inside the loaded page then has to close the view, which takes BtnPageClose
    // with it.
    EXPECT_TRUE(Drive(R"(open DialogCustomerSupport
                         network off
                         tap BtnHelpCenter
                         network on
                         tap text _DIALOG_BUTTON_TRY_AGAIN
                         tap BtnCreateRequest
                         expect hidden BtnPageClose)"));
}

} // namespace
} // namespace zarnok
