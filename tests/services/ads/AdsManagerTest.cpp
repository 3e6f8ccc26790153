/*
 * Drives the rewarded video, interstitial and banner controllers and checks which callbacks they
 * run, in which order, and what reaches the ad, attribution and analytics SDKs. Callbacks made by
 * Note append their label to one shared list; Heard lets simulated time pass and hands that list
 * over. Whatever has to go wrong at start-up is therefore merged into the settings before
 * StartServices, while a fault of a single show may be set later. The last test runs the whole app
 * instead of the fixture.
 */
#include "platform/ui/Selectable.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsManagerTest : public ServicesFixture {
protected:
    std::function<void()> Note(const char* what)
    {
        // Keeps the bare pointer, so the text has to outlive the callback; the string literals
        // passed here do.
        return [this, what] { _heard.emplace_back(what); };
    }

    /// The callbacks that run until any ad has ended.
    std::vector<std::string> Heard()
    {
        RunSeconds(4);
        // Empties the list as well, so each call returns just the callbacks since the one before.
        return std::exchange(_heard, {});
    }

    void ShowVideo()
    {
        ads.rewardedVideoController()->ShowAdsRewardedVideo(Note("finished"), Note("skipped"), Note("failed"),
                                                            Note("done"), Note("started"), Note("timeout"));
    }

    void ShowInterstitial()
    {
        ads.interstitialController()->ShowAdsInterstitial(Note("interstitial finished"), Note("interstitial skipped"),
                                                          Note("interstitial failed"), Note("interstitial done"));
    }

    static void PressTheAdsButton() { World::Find<ui::Button>()->OnSubmit(); }

private:
    std::vector<std::string> _heard;
};

TEST_F(AdsManagerTest, AVideoEndsInOneOutcomeAndIsLoadedAgain)
{
    StartServices();
    ShowVideo();
    EXPECT_THAT(Heard(), ElementsAre("started", "finished", "done"));
    EXPECT_TRUE(ads.rewardedVideoController()->preventInterstitialAdShow);

    ShowVideo();
    // One second in, the video has started but not ended, so the button yields "skipped" where the
    // untouched video above yielded "finished".
    RunSeconds(1);
    PressTheAdsButton();
    EXPECT_THAT(Heard(), ElementsAre("started", "skipped", "done"));
}

TEST_F(AdsManagerTest, AVideoThatFailsOrTimesOutIsAFailure)
{
    StartServices();
    for (const char* fault : {"fail", "timeout"}) {
        settings::Merge({{"adsStandIn", fault}});
        ShowVideo();
        EXPECT_THAT(Heard(), ElementsAre("failed", "done")) << fault;
    }
    settings::Merge({{"adsStandIn", ""}});
    ShowVideo();
    EXPECT_THAT(Heard(), ElementsAre("started", "finished", "done"));
}

TEST_F(AdsManagerTest, ANetworkThatDoesNotStartLoadsNothingAndFailsEveryShow)
{
    settings::Merge({{"adsStandIn", "unavailable"}});
    GameConfigs::SetConsentUpdated(true);
    StartServices();
    EXPECT_FALSE(GameConfigs::ConsentUpdated()) << "the start-up chain must still reach its end";
    ShowVideo();
    EXPECT_THAT(Heard(), ElementsAre("failed", "done"));
    EXPECT_THAT(SdkCalls("ads", "load"), IsEmpty());
}

TEST_F(AdsManagerTest, ACallbackMayAskForTheNextVideo)
{
    StartServices();
    // The outer video has no noted callbacks. It ends within the three seconds, and the labels
    // heard come from the video that its first callback, the finished one, asked for.
    ads.rewardedVideoController()->ShowAdsRewardedVideo([this] { ShowVideo(); });
    RunSeconds(3);
    EXPECT_THAT(Heard(), ElementsAre("started", "finished", "done"));
}

TEST_F(AdsManagerTest, TheInterstitialIsLoadedOnceAndItsFailureIsReported)
{
    StartServices();
    // A repeated Init must not load again: the load list below names each placement once. The
    // second show fails because the interstitial was used up and not reloaded.
    ads.Init();
    ShowInterstitial();
    EXPECT_THAT(Heard(), ElementsAre("interstitial finished", "interstitial done"));
    ShowInterstitial();
    EXPECT_THAT(Heard(), ElementsAre("interstitial failed", "interstitial done"));

    EXPECT_THAT(SdkValues("ads", "load", "placement"), ElementsAre("Interstitial_Android", "Rewarded_Android"));
    EXPECT_THAT(SdkValues("attribution", "sendEvent", "name"), ElementsAre("ad_request"));
}

TEST_F(AdsManagerTest, OnlyTheLatestBannerSetUpFinishesAndAShownBannerIsAnImpression)
{
    auto& banner = *ads.bannerController();
    // Set up before the services start, and replaced by the next line, so "first" is never heard.
    // The early Show has no effect either.
    banner.SetUp(true, 0, Note("first"));
    banner.SetUp(false, 280, Note("second"), Note("shown"), Note("hidden"), Note("clicked"));
    banner.Show();
    EXPECT_THAT(Heard(), IsEmpty());

    StartServices();
    banner.Show();
    PressTheAdsButton();
    banner.Destroy();
    // Adds nothing after Destroy, hence a single "shown".
    banner.Show();
    EXPECT_THAT(Heard(), ElementsAre("second", "shown", "clicked", "hidden"));
    EXPECT_THAT(SdkValues("attribution", "sendEvent", "name"), ElementsAre("ad_view", "sd_content_view_end"));
    // Three events are too few to leave as a batch of five, so the ten-second wait has to run out.
    Pass(11s);
    EXPECT_THAT(SdkValues("analytics", "logEvent", "parameter"), ElementsAre("", "", "ad_impression"));
}

TEST(AdPlaceholderTest, TheBackKeySkipsItAndDoesNotReachTheScreenBehind)
{
    StartApp("MainMenu");
    ASSERT_TRUE(Drive("open DialogCredit\nwait 1"));
    bool skipped = false;
    AdsManager::instance()->rewardedVideoController()->ShowAdsRewardedVideo({}, [&] { skipped = true; });
    // The first Escape must end the ad and leave DialogCredit open; the second, below, closes the
    // dialog.
    ASSERT_TRUE(Drive("shot ad.png\nkey Escape\nwait 1\nexpect dialog DialogCredit"));
    EXPECT_TRUE(skipped);
    ASSERT_TRUE(Drive("key Escape\nexpect no dialog"));
}

} // namespace
} // namespace zarnok
