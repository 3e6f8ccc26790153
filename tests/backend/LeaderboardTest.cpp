/*
 * Reports scores to a TestServer, drives the leaderboard dialogs with step scripts and compares
 * the rows on screen, as lines of rank, name and score, with what was reported. The helpers settle
 * open requests after their steps, so that rows are read once the answers are in. The time-out
 * test calls Drive directly instead, because its requests must stay open.
 */
#include "backend/ServicesManager.h"
#include "backend/leaderboard/ScoreRows.h"
#include "frame/theme/Theme.h"
#include "platform/device/Settings.h"
#include "platform/ui/ScrollView.h"
#include "tests/backend/BackendTest.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using testing::ElementsAre;

std::string Line(const ScoreRow& row)
{
    return fmt::format("{} {} {}", row.textRank->GetText(), row.textName->GetText(), row.textScore->GetText());
}

class LeaderboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Pal is the only friend, so the friends tab can list just Pal and Me. The long HTTP
        // time-out keeps a stalled request open while the dialog's own time-out passes.
        settings::Merge({{"playerName", "Me"}, {"playerFriends", "Pal"}, {"httpTimeoutSeconds", 600}});
        StartApp();
    }

    void Score(const std::string& player, int score) const
    {
        server.ReportScore(player, ServicesManager::GetLeaderboardID(), score);
    }

    static void SignInAndDrive(std::string_view steps)
    {
        ServicesManager::instance()->SignIn([](bool) {});
        SettleRequests();
        Do(steps);
    }

    static void Do(std::string_view steps)
    {
        // ASSERT_TRUE leaves only this function: after a failed step the calling test goes on,
        // with its requests unsettled.
        ASSERT_TRUE(Drive(steps));
        SettleRequests();
    }

    static ui::ScrollView& List() { return *World::Find<ui::ScrollView>(); }
    static std::vector<ScoreRow*> Rows() { return List().content->GetAllInChildren<ScoreRow>(); }
    // Takes the last ScoreRow in the world, so it depends on the player's own row coming after
    // those of the list.
    static std::string OwnRow() { return Line(*World::FindAll<ScoreRow>().back()); }

    static std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (const ScoreRow* row : Rows())
            lines.push_back(Line(*row));
        return lines;
    }

    TestServer server;
};

TEST_F(LeaderboardTest, ShowsEachPlayersBestForTheChosenTabs)
{
    ASSERT_TRUE(Drive("open DialogLeaderBoards\n expect no dialog\n wait 1"));
    SignInAndDrive("open DialogLeaderBoards\n expect text _LEADERBOARD_EMPTY");
    EXPECT_EQ(OwnRow(), "--- Me -----");

    Score("Stranger", 900);
    // Pal and Me tie at 700 and Pal, who reported first, ranks higher. The later 100 must not
    // replace Me's 700, and Idle's 0 shows as dashes.
    Score("Pal", 700);
    Score("Me", 700);
    Score("Me", 100);
    Score("Idle", 0);
    Do("tap BtnThisWeek");
    EXPECT_THAT(Lines(), ElementsAre("1 Stranger 900", "2 Pal 700", "3 Me 700", "4 Idle -----"));
    EXPECT_EQ(OwnRow(), "3 Me 700");
    EXPECT_NE(Rows()[2]->textName->color, Rows()[1]->textName->color);

    Do("tap BtnFriends");
    EXPECT_THAT(Lines(), ElementsAre("1 Pal 700", "2 Me 700"));
    EXPECT_EQ(OwnRow(), "2 Me 700");
    const auto requests = server.Requests("scores");
    EXPECT_EQ(requests.front().params.at("span"), "daily");
    EXPECT_EQ(requests.back().params.at("span"), "weekly");
    Do("tap BtnFriends");
    EXPECT_EQ(server.Requests("scores").size(), requests.size());
}

TEST_F(LeaderboardTest, TheEndOfTheListLoadsOnePageAtATime)
{
    for (int rank = 1; rank <= 45; ++rank)
        Score(fmt::format("P{}", rank), 1000 - rank);
    SignInAndDrive("open DialogLeaderBoards");
    // Position 0 is the bottom of the list. A page asked for during the first wait is answered
    // when Do settles, and the second wait gives the list time to show it. The 45 players come as
    // 20, 20 and 5.
    const auto rowsAfterScrollingDown = [] {
        List().SetVerticalPosition(0);
        Do("wait 2");
        Do("wait 2");
        return Rows().size();
    };
    Do("wait 2");
    EXPECT_EQ(Rows().size(), 20);
    EXPECT_EQ(rowsAfterScrollingDown(), 40);
    EXPECT_EQ(rowsAfterScrollingDown(), 45);
    EXPECT_EQ(rowsAfterScrollingDown(), 45);
    EXPECT_EQ(Lines().back(), "45 P45 955");

    Do("tap BtnGoToTop\n wait 1");
    EXPECT_EQ(List().NormalizedPosition().y, 1);
}

TEST_F(LeaderboardTest, AfterTheTimeOutTheTabsWorkAndALateAnswerStaysWithItsOwnTab)
{
    Score("Stranger", 900);
    Score("Pal", 700);
    SignInAndDrive("");
    // Two score requests hang, so the one that the friends tab sends later is answered. Healing
    // releases the late answers, and Stranger must not turn up among the friends.
    server.AddFault({.match = "scores", .kind = "stall", .times = 2});
    ASSERT_TRUE(Drive("open DialogLeaderBoards\n expect visible Spinner\n expect disabled BtnDone"));
    ASSERT_TRUE(RunUntil([&] { return server.Requests("scores").size() == 2; }));
    World::RunFrame(10);
    ASSERT_TRUE(Drive("expect hidden Spinner\n tap BtnFriends\n expect text Pal"));

    server.Heal();
    SettleRequests();
    EXPECT_THAT(Lines(), ElementsAre("1 Pal 700"));
}

TEST_F(LeaderboardTest, ThePlainBoardColoursThePlacesAndMarksThePlayer)
{
    Score("Me", 900);
    Score("Stranger", 800);
    SignInAndDrive("open DialogSocial");
    ASSERT_THAT(Lines(), ElementsAre("1 Me 900", "2 Stranger 800"));
    EXPECT_EQ(Rows()[0]->textRank->color, theme::kText);
    EXPECT_EQ(Rows()[0]->textName->shadow, theme::kMagenta);
    EXPECT_NE(Rows()[1]->textRank->color, theme::kText);

    Do("tap TabGlobal");
    EXPECT_EQ(server.Requests("scores").size(), 1);
    Do("tap TabFriends");
    EXPECT_THAT(Lines(), ElementsAre("1 Me 900"));
    Do("tap TabGlobal");
    EXPECT_EQ(Rows().size(), 2);
}

} // namespace
} // namespace zarnok
