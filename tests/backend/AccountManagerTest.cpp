/*
 * Checks what AccountManager makes of saved ages and of the backend's answers about updates,
 * blocked regions and news. The tests set options or faults on the test server, start the account
 * manager or a news check, let the requests settle, and then read the static getters or the saved
 * preferences. Starting it again within a test stands for the app's next start on the same data.
 */
#include "backend/AccountManager.h"

#include "platform/storage/Prefs.h"
#include "tests/backend/BackendTest.h"

namespace zarnok {
namespace {

class AccountManagerTest : public BackendTest {
protected:
    // StartClient shuts the world down first, so a reference from an earlier call must not be used
    // after this one.
    AccountManager& StartAccount()
    {
        StartClient();
        auto& account = World::CreateRoot("AccountManager").Add<AccountManager>();
        SettleRequests();
        return account;
    }
};

TEST(AgeClassTest, FollowsTheSavedLimits)
{
    using enum GameConfigs::TYPE_AGE;
    EXPECT_EQ(AccountManager::AgeType(), overage);
    // Age, saved limit, expected class. With a limit of 16, 12 is underage, 13 and 15 are midage
    // and 16 is overage; with a limit of 13 there is no midage.
    const std::tuple<int, int, GameConfigs::TYPE_AGE> cases[] = {
        {0, 13, underage}, {12, 13, underage}, {13, 13, overage}, {12, 16, underage},
        {13, 16, midage},  {15, 16, midage},   {16, 16, overage}};
    for (const auto& [age, adultAge, expected] : cases) {
        AccountManager::SetUserAge(age);
        GameConfigs::SetSavedLimitOverAge(adultAge);
        EXPECT_EQ(AccountManager::AgeType(), expected) << age << " of " << adultAge;
    }
}

TEST_F(AccountManagerTest, AForcedUpdateStandsUntilTheBackendLiftsIt)
{
    const auto mustUpdate = [&] {
        StartAccount();
        return prefs::GetBool(GameConfigs::KEY_IS_NEW_VERSION_AVAILABLE);
    };
    // A successful answer without any data must not force an update.
    server.AddFault({"update/force", "reply", R"({"status": 200, "data": {}})"});
    EXPECT_FALSE(mustUpdate());
    EXPECT_EQ(server.Requests("update/force").size(), 1);

    server.Heal();
    server.SetOption("minimumVersion", "124");
    server.SetOption("downloadUrl", "market://new");
    EXPECT_TRUE(mustUpdate());
    EXPECT_EQ(prefs::GetString(GameConfigs::KEY_URL_NEW_VERSION), "market://new");

    // The server would now lift the update, but the failed request must leave the saved flag
    // standing; the next answered one clears flag and link.
    server.SetOption("minimumVersion", "123");
    server.AddFault({"update/force", "fail"});
    EXPECT_TRUE(mustUpdate());
    server.Heal();
    EXPECT_FALSE(mustUpdate());
    EXPECT_EQ(prefs::GetString(GameConfigs::KEY_URL_NEW_VERSION), "");
}

TEST_F(AccountManagerTest, BlockedRegionsMatchTheCountryInAnyCase)
{
    StartAccount();
    EXPECT_FALSE(AccountManager::IsInAdBlockedRegion());
    server.SetOption("gameConfig", R"({"RESPONSE": [{"country": "fr"}, {"country": "uS"}]})");
    StartAccount();
    EXPECT_TRUE(AccountManager::IsInAdBlockedRegion());
}

TEST_F(AccountManagerTest, NewsIsNewUntilSeenAndTheCheckWaitsForAConnection)
{
    auto& account = StartAccount();
    const auto check = [&] {
        account.LoadNewsUpdate();
        SettleRequests();
        return AccountManager::IsNewNews();
    };
    EXPECT_TRUE(check());
    AccountManager::SetIsNewNews(false);
    EXPECT_FALSE(check());

    server.SetOption("latestArticle", "2");
    // A failed check must not report news.
    server.AddFault({.match = "latestarticle", .kind = "fail", .times = 1});
    EXPECT_FALSE(check());
    device::SetReachable(false);
    EXPECT_FALSE(check());
    RunSeconds(5);
    // The check begun while offline finishes by itself, without another call of LoadNewsUpdate.
    device::SetReachable(true);
    EXPECT_TRUE(RunUntil(AccountManager::IsNewNews));
}

} // namespace
} // namespace zarnok
