/*
 * Checks the cross promotion in three layers: the parser that turns metadata into ads, the pool
 * that limits how many pictures are held, and the flow in a running app. For the flow, the fixture
 * lets a test server answer with chosen metadata and pictures, puts both views on one canvas,
 * initialises the promotion and waits for its sync to end. Taps and drags then lead to callbacks
 * on a Handler, which writes them into one list, and the tests compare that list in order.
 * MetaData() feeds the parser test and the flow alike, so a change to it affects both.
 */
#include "services/cross_promotion/library/QLVPromo.h"

#include "platform/device/Settings.h"
#include "platform/graphics/Pixels.h"
#include "services/cross_promotion/library/QLVPromoDataParser.h"
#include "services/cross_promotion/library/QLVPromoUI.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

using testing::ElementsAre;

Json Picture(int width, int height, const std::string& url)
{
    return {{"width", width}, {"height", height}, {"url", url}};
}

/// Version 1.9 shows the ads "a", "b" and "c", starting at "b". Their pictures lie under `folder`.
Json MetaData(const std::string& folder)
{
    // The router maps app versions to the name of a settings block. Version 2.0 has no row of its
    // own and takes "new" from 1.9, 1.8 falls back to 1.5 and so to "old", and 1.4 lies below the
    // lowest row and gets no result. The "1.10.x" row must not win for 2.0.
    Json root{{"router", {{"1.5", "old"}, {"1.9", "new"}, {"1.10.x", "old"}, {"3.0", "old"}}},
              {"old", {{"SystemEnabled", 0}}},
              {"new", {{"SystemEnabled", 1}, {"FirstAd", "b"}, {"Ads", {"a", "unknown", "off", "b", "c"}}}},
              {"PressToPlayString", {{"de", "Spielen"}, {"fr", ""}, {"default", "Play"}}}};
    // "unknown" is listed under Ads but gets no block here, and "off" is disabled, so three of the
    // five listed ads remain.
    for (const std::string name : {"a", "off", "b", "c"})
        root[name] = {{"enabled", name == "off" ? 0 : 1},
                      {"storelink", "market://" + name},
                      {"iconimage", Picture(64, 64, folder + name + "-icon")},
                      {"mainimages",
                       {Picture(0, 1, "none"), Picture(1024, 768, folder + name + "-4x3"),
                        Picture(3840, 2160, folder + name + "-large"), Picture(1920, 1080, folder + name + "-wide")}}};
    return root;
}

TEST(QLVPromoMetaData, FollowsTheAppsVersionLanguageAndScreen)
{
    const auto parse = [](const char* version, const char* language, Vec2 screen) {
        return QLVPromoDataParser::ParseMetaData(MetaData("").dump(), {"router", version, language, screen});
    };

    // 1280 x 720 has the ratio 16:9, which both "-wide" and "-large" share; the 1920 x 1080
    // picture is expected, not the 3840 x 2160 one.
    const auto wide = parse("2.0", "fr", {1280, 720});
    ASSERT_EQ(wide->allAds.size(), 3u);
    EXPECT_EQ(wide->PressToPlayString, "Play");
    EXPECT_EQ(wide->allAds[0].FullScreenTexture.URL, "a-wide");

    // A square screen has the ratio 1. 1024 x 768 is 1.33 and 1920 x 1080 is 1.78, so the 4:3
    // picture is the nearer one.
    const auto square = parse("1.9", "de", {800, 800});
    EXPECT_EQ(square->PressToPlayString, "Spielen");
    EXPECT_EQ(square->allAds[0].FullScreenTexture.URL, "a-4x3");

    EXPECT_FALSE(parse("1.8", "en", {1280, 720})->IsSystemEnabled);
    EXPECT_FALSE(parse("1.4", "en", {1280, 720}));
}

/// An 8 x 8 PNG, long enough not to be taken for a message from the server.
std::string Png()
{
    return *Pixels{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)}.EncodePng() + std::string(1024, ' ');
}

TEST(QLVPromoTexturePool, MakesRoomOnlyByDroppingAPictureThatNobodyShows)
{
    const files::Path a = files::DataFolder() / "a";
    const files::Path b = files::DataFolder() / "b";
    ASSERT_TRUE(files::Replace(a, Png()) && files::Replace(b, Png()));
    // The pool has room for one picture. Requests are counted: asking twice for `a` gives the same
    // sprite and needs two releases. After the first release one user is left, so `b` is refused;
    // after the second, `a` can make way.
    QLVPromoTexturePool pool(1);

    const Sprite shown = pool.Request(a);
    EXPECT_EQ(pool.Request(a), shown);
    pool.Release(shown);
    EXPECT_FALSE(pool.Request(b));
    pool.Release(shown);
    EXPECT_TRUE(pool.Request(b));
}

// Agrees to both questions the promotion asks, so the flow is not held up, and records the
// callbacks that report something shown, opened or closed.
struct Handler final : IQLVPromoHandler {
    bool CanShowLaunchButton() override { return true; }
    void OnShowLaunchButton(const QLVPromoAd& ad, int number) override { Note(fmt::format("icon{}", number), ad); }
    bool OnFullScreenViewRequestedFromLaunchButton(const QLVPromoAd&) override { return true; }
    void OnShowFullScreenView(const QLVPromoAd& ad) override { Note("page", ad); }
    void OpenStorePage(const QLVPromoAd& ad) override { Note("store", ad); }
    void OnCloseFullScreenView() override { calls.emplace_back("close"); }
    void Note(std::string_view what, const QLVPromoAd& ad) { calls.push_back(fmt::format("{} {}", what, ad.Name)); }

    std::vector<std::string> calls;
};

class QLVPromoTest : public testing::Test {
protected:
    void Start(const std::string& metaData)
    {
        // The host has to be set and the replies registered before Initialise(), because the sync
        // it starts fetches from there.
        settings::Merge({{"promoHost", server.Setting("backendHost")}});
        server.AddFault({.match = "GET /info", .kind = "reply", .body = metaData});
        server.AddFault({.match = "GET /test/pictures/", .kind = "reply", .body = Png()});
        StartApp();
        const auto canvas = ui::Builder::RootCanvas("Promo", 1);
        QLVPromoUI_LaunchButton::Create(canvas);
        QLVPromoUI_FullScreenPlacement::Create(canvas);
        QLVPromo::Initialise({handler, files::DataFolder(), "en", "2.0", "router"});
        // ASSERT_TRUE returns from the enclosing function and so needs one that returns void; it
        // could not stand in a constructor.
        ASSERT_TRUE(RunUntil([] { return !QLVPromo::IsSyncing(); }));
    }

    TestServer server;
    std::shared_ptr<Handler> handler = std::make_shared<Handler>();
};

TEST_F(QLVPromoTest, LeadsFromTheLaunchButtonThroughThePagesToTheStore)
{
    // A file in the cache folder that the metadata does not mention has to be gone once the sync
    // has ended.
    const files::Path stale = files::DataFolder() / "PromoLocal/0BADF00D";
    ASSERT_TRUE(files::Replace(stale, "stale"));
    Start(MetaData(server.Url("/test/pictures/")).dump());
    EXPECT_FALSE(files::IsFile(stale));

    // The icon opens the page of "b", and BtnPromoNext leads to "c". Of the two drags exactly one
    // turns the page, going round from the last ad "c" to the first, "a"; if both did, the store
    // would open for "b". The launch button has meanwhile moved on to "c", as "icon1 c" shows.
    ASSERT_TRUE(Drive(R"(tap PromoIcon
                         tap BtnPromoNext
                         wait 0.2
                         drag at 0.5 0.6 by -300 0
                         wait 0.2
                         drag at 0.7 0.6 by -600 0
                         wait 0.2
                         tap text Play
                         key Escape
                         expect hidden PromoView)"));
    EXPECT_THAT(handler->calls, ElementsAre("icon0 b", "page b", "icon1 c", "page c", "page a", "store a", "close"));
}

TEST_F(QLVPromoTest, AShortAnswerIsAMessageAndLeavesTheButtonHidden)
{
    // These 20 characters are far below the length of real metadata. The answer must neither be
    // saved as settings nor lead to a callback.
    Start("Down for maintenance");

    EXPECT_FALSE(files::IsFile(files::DataFolder() / "PromoLocal/settings.json"));
    EXPECT_TRUE(handler->calls.empty());
}

} // namespace
} // namespace zarnok
