/*
 * Checks the older control settings: the window that swaps rows, the draggable control items,
 * listening for a new binding, and keeping the controller file in the cloud. Most steps go through
 * scripts that work the real windows, and the results are read from the stored preferences or from
 * the live objects. The cloud test also needs a test server and a signed-in account before it can
 * load anything.
 */
#include "backend/AccountManager.h"
#include "frame/config/GameSettings.h"
#include "input/gamepad/ControllerConfig.h"
#include "input/legacy/CustomControlItem.h"
#include "input/legacy/OmbrelPlayerActions.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

TEST(OlderControls, TheWindowSwapsPairsOfRowsAndStoresTheTable)
{
    StartApp();
    ASSERT_TRUE(Drive(R"(
        open SettingsWindow
        tap BtnControls
        tap Rows/B
        tap Rows/B
        tap Rows/A
        tap Rows/Y
        tap ControlSettingsWindow/Close
        expect hidden ControlSettingsWindow)"));
    // The two taps on B use each other up and leave it at 1. The next pair is A and Y, which trade
    // their values and end at 6 and 2.
    EXPECT_EQ(json::Parse(prefs::GetString(GameSettings::GameSettingKey)),
              Json::parse(
                  R"({"A":6,"B":1,"X":0,"Y":2,"RightTrigger":12,"RightBumper":16,"LeftBumper":16,"LeftTrigger":16})"));
}

TEST(OlderControls, TheRowsNameTheirMovesInThePlayersLanguage)
{
    // The language has to be set before the app starts.
    setenv("ZARNOK_LANGUAGE", "de", 1);
    StartApp();
    ASSERT_TRUE(Drive(R"(
        open SettingsWindow
        tap BtnControls
        expect text Sprung
        expect text Spezial
        expect no text Jump
        tap Rows/A
        tap Rows/B
        expect text Angriff)"));
}

TEST(OlderControls, AnItemStaysInItsAreaAndMeasuresFromItsCorner)
{
    StartApp();
    ASSERT_TRUE(Drive("open SettingsWindow\n tap BtnControls\n drag Area/btn_b by 300 300"));
    CustomControlItem& item = *World::FindAll<CustomControlItem>().back();
    // The drag goes beyond the area and is stopped in its corner. The x ratio counts leftwards
    // from the right edge, so that corner is 0 in x and 1 in y.
    EXPECT_LT((item.CalculateRatio() - Vec2{0, 1}).Length(), 1e-4);

    item.InitPosition({0.25f, 0.5f});
    EXPECT_LT((item.GetDefaultRatio() - Vec2{0, 1}).Length(), 1e-4);
    // An x ratio of 0.25 lies a quarter of the width to the right of the middle, and a y ratio of
    // 0.5 is the middle itself. The default ratio above still gives the corner, not the ratio
    // passed in.
    EXPECT_EQ(item.panelRect->transform.position, (Vec2{item.referenceAreaRect->Size().x / 4, 0}));
}

TEST(OlderControls, ListeningTakesAnyControlButEscape)
{
    StartApp();
    const auto actions = OmbrelPlayerActions::CreateWithDefaultBindings();
    actions->ListenForBinding(actions->Up);
    // Escape ends the listening, so the W after it must not be bound either.
    ASSERT_TRUE(Drive("key Escape\n key W"));
    EXPECT_THAT(actions->Up.bindings, testing::IsEmpty());

    actions->ListenForBinding(actions->Left);
    ASSERT_TRUE(Drive("press pad leftShoulder"));
    EXPECT_EQ(actions->Move(), (Vec2{-1, 0}));
}

TEST(OlderControls, TheControllerFileGoesToTheCloudWhenThereIsNoneAndComesBack)
{
    const TestServer server;
    StartApp();
    AccountManager& account = *AccountManager::instance();
    account.LoginGooglePlay(server.AuthCode("Ada"));
    ASSERT_TRUE(RunUntil(AccountManager::IsAuthenticated));
    ControllerConfig& config = AccountManager::ControllerConfigManager();

    config.SetController("Uploaded");
    account.LoadControllerConfig();
    // Waits for the upload to be requested and for all work to end, so that the second load finds
    // the file on the server.
    ASSERT_TRUE(RunUntil(
        [&] { return !mainthread::WorkInFlight::Any() && !server.Requests("updateControllerConfig").empty(); }));

    config.SetController("Local");
    account.LoadControllerConfig();
    EXPECT_TRUE(RunUntil([&] { return config.CurrentController().Name == "Uploaded"; }));
}

} // namespace
} // namespace zarnok
