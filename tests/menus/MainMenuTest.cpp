/*
 * Checks the main menu from start to play: leaving, age limits, offline saves, sign-in, news, rom
 * language and the layout on different screens. A test usually prepares its preconditions, opens
 * the menu with StartMenu and drives it by script, then looks at the shared state in GameManager,
 * GameSave, GameConfigs or AccountManager. Order matters, because the age, the server and the
 * network state must be in place before the menu loads. Tests of leaving for play stop while the
 * scene is still changing.
 */
#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/scenes/SceneController.h"
#include "menus/CanvasSafeArea.h"
#include "menus/MainMenuScene.h"
#include "menus/regions/RegionControlsAndLeaders.h"
#include "menus/visuals/Logos.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/SdkJournal.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"
#include "tools/drive/Driver.h"

#include <thread>

namespace zarnok {
namespace {

// Needs a running TestServer and ends back at the menu, with the success message closed.
constexpr auto kSignIn = R"(tap BtnLeaderboard
    tap text _DIALOG_BUTTON_SIGN_IN
    expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
    tap BtnOK)";

void StartMenu(int age = 30)
{
    // The age has to be known before the menu is built, since it decides what the menu offers.
    AccountManager::SetUserAge(age);
    StartApp("MainMenu");
}

// Leaves what play without an account would: a file in the offline slot, a cheat mark on that slot
// and the flag that makes the menu offer the save after sign-in. Returns the path so that tests
// can compare it.
files::Path MakeOfflineSave()
{
    GameSave& saves = GameSave::Instance();
    const files::Path path = saves.GetSlotPath(GameSave::kOfflineSlot);
    EXPECT_TRUE(files::Replace(path, "state"));
    saves.SetSlotCheatStatus(GameSave::kOfflineSlot, "true");
    AccountManager::instance()->SetHasLocalSaveForReconnect(true);
    return path;
}

/// Stops before "Game" has loaded, while what the menu hands over is still there to see.
bool LeavesForPlay(std::string_view steps)
{
    return Drive(steps) && RunUntil([] { return SceneController::instance()->IsChangingScene(); });
}

TEST(MainMenu, TheBackKeyAsksBeforeItExitsAndIgnoresABounce)
{
    StartMenu();
    // The second Escape follows at once and must be taken as a bounce, or it would close the
    // question that the first one opened. After 0.3 seconds Escape counts again and does close it.
    // The pad's buttonEast then opens the question once more.
    EXPECT_TRUE(Drive(R"(key Escape
        key Escape
        wait 0.3
        expect text _DIALOG_TITLE_EXIT_GAME
        expect disabled BtnStart
        key Escape
        expect no dialog
        expect enabled BtnStart
        wait 0.3
        pad buttonEast
        tap BtnYes
        expect quit)"));
}

TEST(MainMenu, AChildHasNoNewsletterAndNoLeaderboardEvenAfterADialog)
{
    StartMenu(9);
    // Closing a dialog enables the menu's buttons again. BtnStart must come back, but the
    // leaderboard has to stay disabled for a child of 9.
    EXPECT_TRUE(Drive(R"(tap BtnSettings
        tap Close
        expect enabled BtnStart
        expect disabled BtnLeaderboard
        expect hidden SignUp)"));
    EXPECT_FALSE(AccountManager::instance()->isMParticleInitialized);
}

TEST(MainMenu, ResumingTheOfflineSaveRestoresItsCheatMark)
{
    StartMenu();
    const files::Path save = MakeOfflineSave();
    ASSERT_TRUE(LeavesForPlay("tap BtnStart\ntap text _DIALOG_BUTTON_RESUME"));
    // The cheat mark was stored with the slot, so it must be read back along with the path.
    // Resuming also clears the flag for the reconnect offer.
    EXPECT_EQ(GameSave::Instance().mCurFilePath, save);
    EXPECT_TRUE(GameSave::Instance().CheatEnabled);
    EXPECT_EQ(GameManager::modePlay, GameManager::PlayingMode::Single);
    EXPECT_FALSE(AccountManager::instance()->HasLocalSaveForReconnect());
}

TEST(MainMenu, StartingOverDeletesTheOfflineSave)
{
    StartMenu();
    // Makes the offline save the current one, so that the check below proves the path was cleared
    // and was not just empty from the start.
    GameSave::Instance().mCurFilePath = MakeOfflineSave();
    ASSERT_TRUE(LeavesForPlay("tap BtnStart\ntap text _DIALOG_BUTTON_START_OVER"));
    EXPECT_TRUE(GameSave::Instance().mCurFilePath.empty());
    EXPECT_FALSE(GameSave::Instance().IsExist(GameSave::kOfflineSlot));
}

TEST(MainMenu, OffersOnceToUploadTheOfflineSave)
{
    const TestServer server;
    StartMenu();
    MakeOfflineSave();
    ASSERT_TRUE(Drive(kSignIn));
    // Answering no holds for this visit to the menu. Loading the scene again brings the question
    // back, and yes then leads to the save dialog.
    EXPECT_TRUE(Drive(R"(expect text _DIALOG_TITLE_CONNECTION_DETECTED
        tap BtnNo
        wait 2
        expect no dialog
        scene MainMenu
        tap BtnYes
        expect dialog DialogSaveLoad)"));
}

TEST(MainMenu, PlayStartsFromAnyThreadAndEndsTheMusic)
{
    StartMenu();
    // The music needs time to begin, and without this wait its absence later would prove nothing.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(audio::CurrentMusic()); }));
    // The region is looked up on the main thread, and just the call is made from the other one.
    // The call may only leave work for the main thread, so no scene change is visible until a
    // frame has run.
    std::thread([start = GameManager::mainMenuScene->regionStart()] { start->StartCorvane(); }).join();
    EXPECT_FALSE(SceneController::instance()->IsChangingScene());
    RunFrames(1);
    EXPECT_FALSE(audio::CurrentMusic());
    EXPECT_TRUE(Drive("expect scene Game"));
}

TEST(MainMenu, TheSecondOpeningAsksForARatingAndRatingDoesNotStartPlay)
{
    StartMenu();
    // Two openings make the start button ask for a rating first. After the store link has opened,
    // the start dialog must follow and wait for the player's own choice.
    EXPECT_TRUE(Drive(R"(pref AppOpen int 2
        tap BtnStart
        tap text _RATE_APP_CONFIRM
        expect link market://details
        wait 1
        expect dialog DialogStartGame
        expect scene MainMenu)"));
}

TEST(MainMenu, TheOfflineNoticeSparesTheFirstLaunch)
{
    // The network is cut before the menu loads. The first visit stays quiet for 4 seconds, and the
    // notice comes when the scene is loaded again.
    device::SetReachable(false);
    StartMenu();
    EXPECT_TRUE(Drive(R"(wait 4
        expect no dialog
        scene MainMenu
        expect text _BOOT_NO_INTERNET_TITLE)"));
}

TEST(MainMenu, APadOpensTheNewsOnReleaseAndTheBadgeGoes)
{
    const TestServer server;
    StartMenu();
    // The press is held for a second to show that nothing happens before the release. The badge
    // goes together with the opening of the link.
    ASSERT_TRUE(Drive(R"(plug
        expect focus BtnStart
        pad dpad/left
        expect focus BtnNews
        press pad buttonSouth
        wait 1
        expect visible AlertNews
        release pad buttonSouth
        expect link /games/zarnok-2/
        expect hidden AlertNews)"));
}

TEST(MainMenu, TheNewsBadgeStaysUntilABrowserHasShownTheNews)
{
    const TestServer server;
    StartMenu();
    device::SetLinkHandler(device::DesktopLinkHandler());
    // The Unix commands false and true stand in for a browser. The first fails, so the player gets
    // a message and the badge stays, and the second succeeds and clears it.
    settings::Merge({{"linkOpener", "false"}});
    // A second, for the news of the day to arrive.
    ASSERT_TRUE(Drive(R"(wait 1
        expect visible AlertNews
        tap BtnNews
        expect text _TOAST_LINK_NOT_OPENED
        wait 1
        expect visible AlertNews)"));
    settings::Merge({{"linkOpener", "true"}});
    EXPECT_TRUE(Drive("tap BtnNews\n expect hidden AlertNews"));
    EXPECT_FALSE(AccountManager::IsNewNews());
}

TEST(MainMenu, TabCyclesTheRomLanguage)
{
    StartMenu();
    GameConfigs::romLanguages = {"EN", "JP"};
    // The third Tab wraps from JP back to EN. Each step must change the rom and the save language
    // together, or saves would go under the wrong language.
    for (const std::string code : {"EN", "JP", "EN"}) {
        ASSERT_TRUE(Drive("key Tab"));
        EXPECT_EQ(GameConfigs::selectedRomName, "ROMs/R_" + code);
        EXPECT_EQ(GameSave::Instance().CurrentSaveLanguage(), code);
    }
    // A language that is not in the list leaves the rom at EN.
    MainMenuScene::ChangeRomLanguage("none");
    EXPECT_EQ(GameConfigs::selectedRomName, "ROMs/R_EN");
}

// A screen size with the expected scale of the leaderboard button and its shift from the place the
// layout gave it.
struct Shape {
    const char* screen;
    float scale;
    Vec2 shift;
};

class MainMenuShape : public testing::TestWithParam<Shape> {};

TEST_P(MainMenuShape, ANarrowScreenShrinksTheButtonsAndMovesTheLeaderboard)
{
    setenv("ZARNOK_SCREEN", GetParam().screen, 1);
    StartApp();
    Vec2 laidOut;
    // Records the position when the scene has loaded, before the menu moves the button. The
    // listener must be added before the scene is opened, or there would be nothing to measure the
    // shift from.
    World::sceneLoaded.Add(nullptr,
                           [&] { laidOut = World::Find<RegionControlsAndLeaders>()->btnRectTransform().position; });
    ASSERT_TRUE(Drive("scene MainMenu"));

    const Transform& button = World::Find<RegionControlsAndLeaders>()->btnRectTransform();
    EXPECT_EQ(button.scale.x, GetParam().scale);
    EXPECT_LT((button.position - laidOut - GetParam().shift).Length(), 0.1);
}

// The scale drops to 0.75 in one step, but the shift grows as the screen narrows. At 1200x800 it
// is about 62 percent of the shift at 1000x800, on both axes.
INSTANTIATE_TEST_SUITE_P(Screens, MainMenuShape,
                         testing::Values(Shape{"1280x720", 1, {}}, Shape{"1200x800", 0.75f, {-37.1f, -21.6f}},
                                         Shape{"1000x800", 0.75f, {-60, -35}}));

TEST(MainMenu, TheRightPanelMakesRoomForACutOut)
{
    StartMenu();
    CanvasSafeArea& area = *World::Find<CanvasSafeArea>();
    EXPECT_EQ(area.marginRight(), 280);
    // The margin grows by 40 when the cut-out is on the right, and the panel takes the same width.
    // Turning the screen the other way must bring back 280 and not keep or add to the wider
    // margin.
    area.LayOut(2400, 2300, screen::Orientation::LandscapeRight);
    EXPECT_EQ(area.marginRight(), 320);
    EXPECT_EQ(area.object().FindChild("Controls")->FindChild("PanelRight")->Size().x, 320);
    area.LayOut(2400, 2300, screen::Orientation::LandscapeLeft);
    EXPECT_EQ(area.marginRight(), 280);
}

TEST(MenuVisuals, TheConsoleLogoFollowsTheCountry)
{
    StartApp();
    for (const auto& [country, path] : {std::pair{"us", "Textures/logo"}, std::pair{"jp", "Textures/logo_quiltan"}}) {
        Object& logo = World::CreateRoot("Logo");
        auto& loader = logo.Add<MyImageLoader>();
        loader.m_NeedCall = true;
        // The entry names the same picture in both rounds, so the different path for jp can only
        // come from the country. It is set before the frame in which the logo is chosen.
        logo.Add<ConsoleLogoLocalizer>().region = {{country, "Textures/logo"}};
        RunFrames(1);
        EXPECT_EQ(loader.m_Path, path);
    }
}

TEST(MenuVisuals, TheCreditsRollToTheBottomInFiftySeconds)
{
    StartApp();
    ASSERT_TRUE(Drive("open DialogCredit"));
    const auto& credits = *World::Find<ui::ScrollView>();
    // The position runs from 1 at the top to 0 at the bottom, so 25 of 50 seconds should give 0.5.
    // After 51 seconds it must be exactly 0, which shows that the roll stops at the end.
    RunSeconds(25);
    EXPECT_NEAR(credits.NormalizedPosition().y, 0.5, 0.02);
    RunSeconds(26);
    EXPECT_EQ(credits.NormalizedPosition().y, 0);
}

} // namespace
} // namespace zarnok
