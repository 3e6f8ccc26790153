/*
 * Follows the cross-promotion data from the router document, through the cache on disk, to the
 * finished sprite frames. The first tests check the parser and the cache files alone; the rest run
 * a CrossPromoManager against a local server. Restart imitates a new start of the game on the same
 * data folder, and Settle waits until the loading is over. The number of .gif requests then shows
 * which animations came from the cache and which were downloaded.
 */
#include "frame/config/GameConfigs.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "services/cross_promotion/CrossPromoCache.h"
#include "services/cross_promotion/CrossPromoManager.h"
#include "services/cross_promotion/SpriteFrames.h"
#include "tests/support/Frames.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

TEST(CrossPromoRouter, PrefersThePlatformsKeysAndNumbersTheEnabledTitles)
{
    // The android section wins over "r", whose list is empty. "off" is not enabled and takes no
    // number, so "7", written as a number in the list, becomes title 1. For "a", url-android
    // replaces url, the null name-android falls back to "A", and the width " +4" is read as 4.
    // Version 2.0 becomes "2".
    const auto router = CrossPromoRouter::Parse(R"({
        "r": {"ads": []}, "r-android": {"ads": ["a", "off", 7], "version": 2.0},
        "a": {"enabled": "2", "url": "plain", "url-android": "own", "name": "A", "name-android": null, "width": " +4"},
        "off": {"url": "x"},
        "7": {"enabled": 1, "storelink": "store", "height": 3}})",
                                                "r");

    ASSERT_TRUE(router);
    EXPECT_EQ(router->version, "2");
    EXPECT_THAT(router->titles,
                ElementsAre(FieldsAre("a", 0, "", "own", 4, 0, "A"), FieldsAre("7", 1, "store", "", 0, 3, "")));
}

TEST(CrossPromoRouter, IsRefusedWholeWhenAnyPartIsMalformed)
{
    // In turn: no JSON, no object, no list of ads, an empty list, a listed title without an entry,
    // a boolean for enabled, and a fraction for a width.
    for (const char* text : {"<html>", "[]", R"({"r": {}})", R"({"r-android": {"ads": []}})",
                             R"({"r": {"ads": ["a"]}})", R"({"r": {"ads": ["a"]}, "a": {"enabled": true}})",
                             R"({"r": {"ads": ["a"]}, "a": {"enabled": 1, "width": 1.5}})"})
        EXPECT_FALSE(CrossPromoRouter::Parse(text, "r")) << text;
}

files::Path CacheFile(std::string_view name)
{
    return files::DataFolder() / "CrossPromo" / name;
}

TEST(CrossPromoCache, WritesDelaysWithAPointAndReadsACommaToo)
{
    const std::vector<gif::Frame> frames{{{1, 1, {1, 2, 3, 255}}, 0.1f}, {{1, 1, {0, 0, 0, 0}}, 2}};
    ASSERT_TRUE(promo_cache::WriteTitle(0, "gif", frames));
    // Delays are joined by a hyphen, so a decimal comma cannot be mistaken for the separator:
    // "0,25-2" is still two delays, 0.25 and 2.
    EXPECT_EQ(*files::Read(CacheFile("0/CrossPromo_delay.txt")), "0.1-2");

    ASSERT_TRUE(files::Replace(CacheFile("0/CrossPromo_delay.txt"), "0,25-2"));
    const auto read = promo_cache::ReadTitle(0);
    ASSERT_THAT(*read, SizeIs(2));
    EXPECT_EQ(read->front().delay, 0.25f);
    EXPECT_EQ(read->front().picture.rgba, frames.front().picture.rgba);
}

TEST(CrossPromoCache, ATitleWithAnUnwrittenFrameHasNoDelayFile)
{
    // A folder with the name of the second frame's picture makes writing that picture fail. The
    // delay file marks a title as complete, so it must be missing afterwards, whatever became of
    // the first frame.
    ASSERT_TRUE(files::CreateFolder(CacheFile("0/CrossPromo_1.png")));

    EXPECT_FALSE(promo_cache::WriteTitle(0, "gif", std::vector(2, gif::Frame{{1, 1, {0, 0, 0, 0}}})));
    EXPECT_FALSE(promo_cache::HasTitle(0));
}

class CrossPromoManagerTest : public testing::Test {
protected:
    static constexpr std::size_t kFrames = 16;

    CrossPromoManagerTest()
    {
        GameConfigs::LoadConfig();
        GameConfigs::isUpdateCountryIndexCompleted = true;
    }

    /// A new manager on the same data folder, run until it has nothing left to do.
    void Restart()
    {
        // The old manager has to be gone before a new one is added. Files and preferences outlive
        // it, and the new manager starts from those.
        World::Shutdown();
        World::CreateRoot("CrossPromo").Add<CrossPromoManager>();
        Settle();
    }

    static void Settle()
    {
        // Gives the manager time to begin, since before that it would look idle.
        RunFrames(2);
        int quietFrames = 0;
        ASSERT_TRUE(RunUntil([&] {
            const bool busy = mainthread::WorkInFlight::Any() || CrossPromoManager::instance()->IsLoading();
            // One quiet frame may just lie between two stages of the loading, so the count starts
            // again with each busy frame and four in a row are needed.
            quietFrames = busy ? 0 : quietFrames + 1;
            return quietFrames > 3;
        }));
    }

    static void ExpectAllAnimations()
    {
        EXPECT_TRUE(CrossPromoManager::completedCreateGif());
        ASSERT_THAT(CrossPromoManager::instance()->listObj(), SizeIs(4));
        for (int title = 0; title < 4; ++title)
            EXPECT_THAT(SpriteFrames::instance().GetSpriteFrame(title), SizeIs(kFrames)) << title;
    }

    // Counts from the start of the test, across restarts.
    std::size_t Downloads() const { return server.Requests(".gif").size(); }

    // Built before the constructor's body runs, so the server is there when LoadConfig is called.
    TestServer server;
};

TEST_F(CrossPromoManagerTest, AFirstStartOfflineDownloadsOnceTheDeviceIsOnline)
{
    device::SetReachable(false);
    Restart();
    EXPECT_FALSE(CrossPromoManager::completedCreateGif());

    // There is no Restart here: the manager that started offline has to notice the network itself.
    device::SetReachable(true);
    Settle();
    ExpectAllAnimations();
}

TEST_F(CrossPromoManagerTest, OnlyWhatIsMissingOrDamagedIsDownloadedAgain)
{
    Restart();
    Restart();
    EXPECT_EQ(Downloads(), 4u);

    // Title 0 loses the file that marks it complete, and title 2 has a picture that cannot be
    // read. These two alone are fetched again: 4 + 2 = 6.
    ASSERT_TRUE(files::Delete(CacheFile("0/CrossPromo_delay.txt")));
    ASSERT_TRUE(files::Replace(CacheFile("2/CrossPromo_5.png"), "damaged"));
    Restart();
    EXPECT_EQ(Downloads(), 6u);
    ExpectAllAnimations();
}

TEST_F(CrossPromoManagerTest, AnotherSystemLanguageReplacesTheCache)
{
    Restart();
    EXPECT_EQ(prefs::GetString("CompletedOnSystemLanguage"), "English");

    // The stored language now differs from the device's English, so all four animations are
    // fetched a second time, 8 in total.
    prefs::SetString("CompletedOnSystemLanguage", "German");
    Restart();
    EXPECT_EQ(Downloads(), 8u);
}

TEST_F(CrossPromoManagerTest, ABadRouterLeavesTheCacheAloneAndAnUnreachableOneUsesIt)
{
    Restart();
    // The reply arrives but has no list of ads, so it is refused and the set stays incomplete for
    // this run. The later fault gives no reply at all, and then the router's stored copy is used.
    // Downloads stay at 4, so the cached animations survived both.
    server.AddFault(
        {.match = "RouterMetaS", .kind = "reply", .body = R"({"zarnok2_router": {"version": 9}})", .times = 1});
    Restart();
    EXPECT_FALSE(CrossPromoManager::completedCreateGif());

    server.AddFault({.match = "RouterMetaS", .kind = "fail"});
    Restart();
    ExpectAllAnimations();
    EXPECT_EQ(Downloads(), 4u);
}

TEST_F(CrossPromoManagerTest, OneBadAnimationKeepsTheSetIncompleteUntilTheNextStart)
{
    // The fault strikes once, so the next start gets a good file and completes the set.
    server.AddFault({.match = "turbo_heron.gif", .kind = "rubbish", .times = 1});
    Restart();
    EXPECT_FALSE(CrossPromoManager::completedCreateGif());

    Restart();
    ExpectAllAnimations();
}

TEST_F(CrossPromoManagerTest, WithoutTheRoutersCopyItTriesAgainOnceAMinute)
{
    Restart();
    // Without this copy a failed router request leaves the manager nothing to work from. The two
    // requests counted below are one for each start; the third comes after a minute.
    ASSERT_TRUE(files::Delete(CacheFile("RouterMeta.json")));
    server.AddFault({.match = "RouterMetaS", .kind = "fail", .times = 1});
    Restart();
    RunSeconds(55);
    EXPECT_THAT(server.Requests("RouterMetaS"), SizeIs(2));

    RunSeconds(5);
    Settle();
    ExpectAllAnimations();
    EXPECT_TRUE(files::IsFile(CacheFile("RouterMeta.json")));
}

TEST_F(CrossPromoManagerTest, AnAnimationIsFetchedFromTheWebOnly)
{
    const files::Path router = files::DataFolder() / "router.json";
    // The router itself may be a local file, so the refusal tested here concerns the address of
    // the animation.
    settings::Merge({{"crossPromoRouter", router.string()}});
    // The second address would take a backtracking matcher longer than anyone could wait.
    for (const std::string& url : {"file://" + router.string(), "https://" + std::string(5000, 'a') + "!!"}) {
        const Json document{{"zarnok2_router", {{"ads", {"a"}}}}, {"a", {{"enabled", 1}, {"url", url}}}};
        ASSERT_TRUE(files::Replace(router, document.dump()));
        // Has to begin before Restart, during which the message is written. Reading the text ends
        // the capture, so the next round can begin its own.
        testing::internal::CaptureStderr();
        Restart();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Wrong URL!"));
    }
}

} // namespace
} // namespace zarnok
