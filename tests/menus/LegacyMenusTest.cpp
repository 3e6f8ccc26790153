/*
 * Checks the older menu screens through scripts: choosing a game, sending a message, and the
 * submenu with its pages and ad choice. The game tests set the static lists in GameConfigs and
 * then read back which rom and name a choice has stored there.
 */
#include "frame/config/GameConfigs.h"
#include "menus/legacy/ChooseGameScene.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

TEST(ChooseGame, ThePadGoesRoundTheCoversAndAChoiceSelectsItsRom)
{
    StartApp();
    // Set before the scene is opened, since the covers are built from these lists. Four games make
    // the row scroll, unlike the shipped list in the next test.
    GameConfigs::romNames = {"A", "B", "C", "D"};
    GameConfigs::romAlias = {"One", "Two", "Three", "Four"};
    ASSERT_TRUE(Drive(R"(scene ChooseGame
        plug
        expect focus Cover1
        pad dpad/left
        expect focus Cover4)"));
    EXPECT_TRUE(World::Find<ui::ScrollView>()->horizontal);

    ASSERT_TRUE(Drive("pad buttonSouth\nexpect scene MainMenu"));
    // The index counts from 0 and the rom path from 1, so the fourth cover gives 3 and R_4EN.
    EXPECT_EQ(GameConfigs::indexGame(), 3);
    EXPECT_EQ(GameConfigs::selectedRomName, "ROMS/R_4EN");
    EXPECT_EQ(GameConfigs::gameName, "Four");
}

TEST(ChooseGame, AGameWithoutAnAliasKeepsItsName)
{
    StartApp("ChooseGame");
    GameConfigs::romAlias.clear();
    EXPECT_FALSE(World::Find<ui::ScrollView>()->horizontal);
    ASSERT_TRUE(Drive(R"(key Escape
        expect disabled Cover1
        tap BtnNo
        wait 0.3
        tap Cover1
        expect scene MainMenu)"));
    EXPECT_EQ(GameConfigs::gameName, "Zarnok 2");
}

TEST(SendMessage, SendNeedsAnAddressAndAMessage)
{
    StartApp();
    // The text "ada" is no address yet, so sending stays disabled. The second typing adds to the
    // field and completes it.
    EXPECT_TRUE(Drive(R"(open DialogSendMessage
        tap InputMessage
        type Hello
        tap InputEmail
        type ada
        expect disabled BtnSend
        type @example.org
        tap BtnSend
        expect no dialog)"));
}

TEST(Submenu, LeadsToThePagesTheHelpDeskAndTheAdChoice)
{
    const TestServer server;
    StartApp();
    // The page is first opened without a network, so the retry button must load it once the
    // network is back.
    EXPECT_TRUE(Drive(R"(open DialogSubmenu
        network off
        tap BtnPp
        network on
        tap text _DIALOG_BUTTON_TRY_AGAIN
        tap BtnPageClose
        tap BtnHelpCenter
        expect dialog DialogHelpDesk
        tap Close
        tap BtnInterestBaseAds
        tap TgAds
        tap BtnNext
        expect text LEGAL_AD_SETTING_INTERST_BASE_ADS
        expect pref KEY_AD_TYPE_SELECTION 1)"));
}

} // namespace
} // namespace zarnok
