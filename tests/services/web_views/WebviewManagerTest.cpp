/*
 * Checks the in-app browser through its manager: opening and closing, history, links, touch and
 * gamepad input, and pages that are broken or out of bounds. ShowHtml() lets the server answer
 * with a given page, shows it and returns its text once loaded; ShowLink() builds on it with a
 * page that is one large link. The tests then drive the interface and look at the view's address,
 * text and size or at the requests the server received.
 */
#include "services/web_views/WebviewManager.h"

#include "input/GameInputController.h"
#include "platform/storage/Files.h"
#include "platform/web/WebView.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

using testing::HasSubstr;

class WebviewManagerTest : public testing::Test {
protected:
    void SetUp() override { StartApp("MainMenu"); }

    static WebviewManager& web() { return *WebviewManager::instance(); }
    static ui::WebView& view() { return *web().webViewObject(); }

    /// The page's words once it has loaded.
    static std::string Text()
    {
        // The frames let a tap or a new Show() take effect first. Without them, the finished state
        // of the previous page could end the wait at once.
        RunFrames(2);
        EXPECT_TRUE(RunUntil([] { return web().LoadProgress() == 100 && view().Document(); }));
        return view().Document()->PlainText();
    }

    std::string ShowHtml(const std::string& html)
    {
        // This reply is given once. After going back to the page a test can rely on its address,
        // but not on this content.
        server.AddFault({.match = "/test/page", .kind = "reply", .body = html, .times = 1});
        web().Show(server.Url("/test/page"));
        return Text();
    }

    /// A page that is all one link.
    void ShowLink(const std::string& target)
    {
        // At 2000px the link lies under a tap in the middle of the screen, and the page is long
        // enough to scroll.
        ShowHtml(fmt::format(R"(<a href="{}" style="display: block; height: 2000px">link</a>)", target));
    }

    // The page's upper edge on the screen. It grows as the page scrolls down, because the content
    // moves up.
    static float PageTop() { return view().object().ScreenRect().Max().y; }

    TestServer server;
};

TEST_F(WebviewManagerTest, APageCoversTheSceneUntilItIsClosedAndLeavesNoHistory)
{
    int closed = 0;
    int passes = 0;
    ASSERT_TRUE(Drive("open DialogCredit"));
    web().CloseWebView(); // With no page open this must not linger.
    web().Show(WebviewManager::LinkContact(), [&] { ++closed; }, [&] { ++passes; });
    EXPECT_THAT(Text(), HasSubstr("Contact us"));
    EXPECT_GT(passes, 0);

    // Escape closes the page but must not also close the dialog beneath it, even a second later.
    ASSERT_TRUE(Drive("key Space\nkey Escape\nwait 1\nexpect dialog DialogCredit"));
    EXPECT_FALSE(web().isShow());
    EXPECT_EQ(closed, 1);

    web().Show(WebviewManager::LinkFAQ());
    // The back button is disabled because the page shown before is not part of the new history.
    // `closed` stays at 1, so the callback of the first Show() was not kept for the second.
    ASSERT_TRUE(Drive("expect disabled BtnPageBack\ntap BtnPageClose\ntap DialogCredit/Close"));
    EXPECT_EQ(closed, 1);
}

TEST_F(WebviewManagerTest, LinksAreFollowedAndTheBarGoesThroughTheHistory)
{
    // Resolved against /test/page this leads to /legals/en-pp/, and the space in the query has to
    // reach the server as %20.
    ShowLink("../legals/en-pp/?a b");
    ASSERT_TRUE(Drive("tap at 0.5 0.5"));
    EXPECT_THAT(Text(), HasSubstr("Privacy Policy"));
    EXPECT_THAT(server.Requests("GET /legals/en-pp/?a%20b"), testing::SizeIs(1));

    ASSERT_TRUE(Drive("expect disabled BtnPageForward\ntap BtnPageBack\nexpect disabled BtnPageBack"));
    EXPECT_EQ(view().Url(), server.Url("/test/page"));
    ASSERT_TRUE(Drive("tap BtnPageForward"));
    EXPECT_THAT(Text(), HasSubstr("Privacy Policy"));
    // The Left key goes back like the button, which is why there is a page ahead again.
    ASSERT_TRUE(Drive("key Left"));
    EXPECT_TRUE(view().CanGoForward());
}

TEST_F(WebviewManagerTest, AMailLinkGoesToTheSystemAndAFileLinkNowhere)
{
    ShowLink("file:///etc/passwd");
    ASSERT_TRUE(Drive("tap at 0.5 0.5"));
    EXPECT_EQ(view().Url(), server.Url("/test/page"));

    ShowLink("mailto:help@zarnok.example");
    ASSERT_TRUE(Drive("tap at 0.5 0.5\nexpect link mailto:help@zarnok.example"));
}

TEST_F(WebviewManagerTest, AWebAddressStaysInTheViewWhateverTheCaseOfItsScheme)
{
    const std::string page = server.Url("/legals/en-pp/");
    // Replaces everything before the first colon, so only the case of the scheme differs from
    // `page`.
    const std::string shouted = "HTTPS" + page.substr(page.find(':'));
    ShowLink(shouted);
    ASSERT_TRUE(Drive("tap at 0.5 0.5"));
    EXPECT_THAT(Text(), HasSubstr("Privacy Policy"));

    web().Show(shouted);
    EXPECT_THAT(Text(), HasSubstr("Privacy Policy"));
    // One request comes from the followed link and one from Show().
    EXPECT_THAT(server.Requests("GET /legals/en-pp/"), testing::SizeIs(2));
}

TEST_F(WebviewManagerTest, FingersAndKeysScrollAndTwoFingersZoomWithoutFollowingALink)
{
    ShowLink("/elsewhere");
    const float start = PageTop();
    ASSERT_TRUE(Drive("hold key Down 10"));
    const float afterKey = PageTop();
    EXPECT_GT(afterKey, start + 100);
    ASSERT_TRUE(Drive("drag at 0.5 0.3 by 0 200"));
    EXPECT_GT(PageTop(), afterKey + 100);

    const float height = view().object().Size().y;
    // The fingers start a tenth of the screen's width apart. On a screen 1280 wide that is 128, so
    // moving one by 128 doubles the gap to 256, and the page's height doubles with it.
    ASSERT_TRUE(Drive("touch 1 at 0.45 0.5\ntouch 2 at 0.55 0.5\nmove 2 by 128 0\nlift 2\nlift 1"));
    EXPECT_NEAR(view().object().Size().y, 2 * height, 1);
    // The link covers the page, so each gesture began on it; an unchanged address shows that none
    // counted as a tap.
    EXPECT_EQ(view().Url(), server.Url("/test/page"));
}

TEST_F(WebviewManagerTest, AGamepadOpensAndClosesOnTheReleaseOfItsButton)
{
    GameInputController::currentInputMode = GameInputController::InputMode::HANDHELD;
    // The button is still held when the page is asked for, so it must not open yet. Otherwise the
    // release of the same press would act on the new page.
    ASSERT_TRUE(Drive("press pad buttonSouth"));
    web().Show(WebviewManager::LinkContact());
    RunFrames(5);
    EXPECT_FALSE(web().isShow());

    // Releasing the first button opens the page. Pressing the second leaves it open, and its
    // release closes it.
    ASSERT_TRUE(Drive("release pad buttonSouth\npress pad buttonEast\nwait 0.1"));
    EXPECT_TRUE(web().isShow());
    ASSERT_TRUE(Drive("release pad buttonEast"));
    EXPECT_FALSE(web().isShow());
}

TEST_F(WebviewManagerTest, ABadPageShowsANoticeOrWhatItCanAndTheBarStillCloses)
{
    // Text that cannot be turned into a page gives the notice. The third case below, with an
    // absurd font size, invalid UTF-8 and an unclosed table, still has to show its readable word.
    EXPECT_EQ(ShowHtml(std::string(2100, '<')), "This page could not be loaded. ");
    EXPECT_EQ(ShowHtml(""), "");
    EXPECT_THAT(ShowHtml("<p style='font-size: 99999px'>\xFF\xFE</p> odd <table><td>"), HasSubstr("odd"));

    web().Show(server.Url("/test/no/such/page"));
    EXPECT_EQ(Text(), "This page could not be loaded. ");

    // The request gets no answer, so the page cannot finish loading; the close button must work
    // all the same.
    server.AddFault({.match = "/legals/", .kind = "stall"});
    web().Show(web().LinkPrivacyPolicy());
    ASSERT_TRUE(Drive("tap BtnPageClose"));
    EXPECT_FALSE(web().isShow());
}

TEST_F(WebviewManagerTest, BoxesNestedSoDeeplyThatTheirLayoutWouldNeverEndAreRefused)
{
    // Opens `depth` boxes without closing them and puts one word in the innermost.
    const auto nested = [](std::string_view box, int depth) {
        std::string html;
        while (depth-- > 0)
            html += box;
        return html + "deep";
    };
    for (const auto* box : {"<table><tr><td>", "<div style='display: table-cell'>", "<div style='float: left'>",
                            "<div style='display: inline-block'>", "<div style='position: absolute'>"}) {
        // Five levels are laid out normally and 60 are refused, so the limit lies somewhere
        // between. Each kind of box is tried, because each is laid out in its own way.
        EXPECT_EQ(ShowHtml(nested(box, 5)), "deep ") << box;
        EXPECT_EQ(ShowHtml(nested(box, 60)), "This page could not be loaded. ") << box;
    }
}

TEST_F(WebviewManagerTest, ALocalPageCannotLeaveItsFolder)
{
    const files::Path outside = files::DataFolder() / "secret.html";
    ASSERT_TRUE(files::Replace(outside, "secret"));
    ASSERT_TRUE(files::Replace(files::DataFolder() / "secret.jpg", "secret"));

    // Tries the same file as an absolute path, by climbing up from the page folder and as a file
    // address, and last a page that does not exist.
    for (const std::string& path : {outside.string(), "../../../../../../../../.." + outside.string(),
                                    "file://" + outside.string(), std::string("Pages/missing.html")}) {
        web().Show(path);
        RunFrames(2);
        EXPECT_EQ(view().Url(), "") << path;
        // The view still opens with its bar, so the user can leave it, and the next round starts
        // with no page open.
        ASSERT_TRUE(Drive("tap BtnPageClose"));
    }
}

} // namespace
} // namespace zarnok
