/*
 * Follows the app from the logo through the splash to the age gate or the main menu. The route
 * depends on stored consent settings, on whether the prefs file could be read and on what the
 * server answers, so each test arranges these first and then checks the scene that comes next.
 * Where the splash shows a message, it stays until the message is dismissed.
 */
#include "backend/AccountManager.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

// Settles all that the splash looks at, so that a test can upset a single setting and know what
// caused the result.
void Consent()
{
    AccountManager::SetUserAge(30);
    GameConfigs::SetConsentFlowVersion(GameConfigs::CONSENT_FLOW_VERSION::NEW_ATT);
    GameConfigs::SetConsentAccepted(true);
    GameConfigs::SetForceUpdateConsent(false);
    GameConfigs::SetLegalReferenceUpdated(false);
    GameConfigs::SetConsentUpdated(false);
}

/// Runs the splash and gives the scene that follows it.
std::string SceneAfterSplash()
{
    // Waits for the splash to be active before waiting for it to end: while the earlier scene is
    // still active, the second wait would be over at once.
    World::LoadScene("Splash");
    EXPECT_TRUE(RunUntil([] { return World::ActiveScene() == "Splash"; }));
    EXPECT_TRUE(RunUntil([] { return World::ActiveScene() != "Splash"; }));
    return World::ActiveScene();
}

TEST(Logo, AVideoThatCannotBePlayedLeadsOnToTheSplash)
{
    StartApp();
    // Swaps the video as soon as the logo scene is loaded, because its player does not exist
    // earlier.
    World::sceneLoaded.Add(nullptr, [] {
        if (World::ActiveScene() == "Logo")
            World::Find<VideoPlayer>()->source = "Video/Missing.mp4";
    });
    EXPECT_TRUE(Drive("boot\nexpect scene Splash"));
}

TEST(Splash, AnythingUnsettledLeadsToTheAgeGate)
{
    device::SetReachable(false);
    StartApp();
    const std::pair<const char*, int> unsettled[] = {
        {"KEY_USER_AGE", -1},
        {"KEY_CONSENT_ACCEPTED", 0},
        {"KEY_CONSENT_FLOW_VERSION", 1},
        {"KEY_CONSENT_FORCE_UPDATE", 1},
        {"KEY_CONSENT_UPDATED", 1},
        {"KEY_LEGAL_REFERENCE_UPDATED", 1},
    };
    for (const auto& [key, value] : unsettled) {
        SCOPED_TRACE(key);
        // Repeated in each round, as the round before has left its own setting upset.
        Consent();
        prefs::SetInt(key, value);
        EXPECT_EQ(SceneAfterSplash(), "AgeGate");
        // The splash has already dealt with these two on its way: the update mark is cleared and
        // the old flow version 1 is raised.
        EXPECT_FALSE(GameConfigs::ConsentUpdated());
        EXPECT_EQ(GameConfigs::ConsentFlowVersion(), GameConfigs::CONSENT_FLOW_VERSION::NEW_ATT);
        RunSeconds(1);
    }
    Consent();
    EXPECT_EQ(SceneAfterSplash(), "MainMenu");
}

TEST(Splash, SettingsThatCouldNotBeReadAreToldOnceBeforeTheAgeGate)
{
    // The JSON breaks off inside a key, so it can be read from the disk but not parsed.
    ASSERT_TRUE(files::Replace(files::DataFolder() / "prefs.json", R"({"KEY_USER_AGE": 30, "KEY_CONS)"));
    device::SetReachable(false);
    StartApp();
    World::LoadScene("Splash");
    ASSERT_TRUE(Drive("expect text _SETTINGS_RESET_CONTENT\n wait 2\n expect scene Splash\n tap BtnOK"));
    EXPECT_EQ(SceneAfterSplash(), "AgeGate");
    EXPECT_TRUE(files::IsFile(files::DataFolder() / "prefs.json.damaged"));

    // A second message would hold the splash, and nothing here taps it away.
    EXPECT_EQ(SceneAfterSplash(), "AgeGate") << "told a second time";
}

TEST(Splash, SettingsThatTheDiskDidNotGiveAreKeptAndTold)
{
    const std::string stored = R"({"KEY_USER_AGE": 30, "SoundSetting": 0})";
    ASSERT_TRUE(files::Replace(files::DataFolder() / "prefs.json", stored));
    // The settings are read once, three times over, before anything else of the app runs.
    files::InjectFault({.count = 3, .error = EIO, .only = files::Operation::Read});
    ASSERT_TRUE(prefs::CouldNotRead());
    device::SetReachable(false);
    StartApp();
    World::LoadScene("Splash");
    ASSERT_TRUE(Drive("expect text _DATA_UNREADABLE_CONTENT\n shot data-unreadable.png\n tap BtnOK"));
    EXPECT_EQ(SceneAfterSplash(), "AgeGate");

    // A file that could not be read is not treated as damaged: it keeps its content and is not set
    // aside, unlike the broken one in the test above.
    EXPECT_EQ(*files::Read(files::DataFolder() / "prefs.json"), stored);
    EXPECT_FALSE(files::Exists(files::DataFolder() / "prefs.json.damaged"));
}

TEST(Splash, CountsFailedChecksAndGivesUpOnTheCrossPromotionAfterTenSeconds)
{
    const TestServer server;
    server.AddFault({.match = "GET", .kind = "fail"});
    StartApp();
    // Ten seconds of waiting and 1.25 for the rest make 11.25, so anything from 11 to 11.5 passes.
    const double start = Clock::Now();
    EXPECT_EQ(SceneAfterSplash(), "AgeGate");
    // The bar and the fade take another second and a quarter.
    EXPECT_NEAR(Clock::Now() - start, 11.25, 0.25);
}

} // namespace
} // namespace zarnok
