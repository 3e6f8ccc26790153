/*
 * Drives the play scene with text scripts and checks the hints, pause menu, rewind prompt, saving
 * and two-player dialogs around it. Drive runs a script line by line and its result is tested as
 * success. Scene, preferences and patience outlast a Drive call, so later scripts in a test build
 * on earlier ones, and loops put back what a round has changed. Where a script cannot reach, a
 * test calls the dialogs or GameManager::playGameScene directly and then lets time pass with
 * RunSeconds or RunFrames.
 */
#include "emulator/PlayGameScene.h"

#include "emulator/DialogPause.h"
#include "emulator/DialogRewind.h"
#include "frame/GameManager.h"
#include "menus/tutorial/TutorialFlow.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/scene/World.h"
#include "saves/GameSave.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

class PlayGameSceneTest : public testing::Test {
protected:
    void SetUp() override { StartApp(); }
};

TEST_F(PlayGameSceneTest, PausingDuringTheHintsEndsThemWithoutAMenu)
{
    // The tap on BtnPause lands while the hint for that button is showing. It is spent on ending
    // the hints, which are recorded as completed, and so opens no menu.
    EXPECT_TRUE(Drive(R"(
        play with-hints
        background
        foreground
        expect text _TUTORIAL_STATE_PAUSEBUTTON
        tap BtnPause
        expect game playing
        expect no dialog
        expect no text _TUTORIAL_STATE_PAUSEBUTTON
        expect pref IsCompletedTutorialPlayGameScene 1
        fight)"));
}

// The title screen, where the fighter is chosen, takes any of these keys as its Start.
TEST_F(PlayGameSceneTest, TheKeyThatEndsAHintDoesNotReachTheGame)
{
    // Taps and holds are both tried, since a held key can still be down when the hint has gone.
    for (const char* press :
         {"key Return", "hold key Return 20", "key Space", "key K", "pad buttonSouth", "hold pad buttonSouth 20"}) {
        // The preference goes back to 0 for each key because the previous round completed the
        // hints. The same press is used twice, for the pause hint and then for the rewind hint,
        // hence the numbered placeholder.
        ASSERT_TRUE(Drive(fmt::format(R"(
            pref IsCompletedTutorialPlayGameScene int 0
            play with-hints
            expect memory phase 0x8
            skip 1.1
            {0}
            expect text _TUTORIAL_STATE_REWINDBUTTON
            skip 1.1
            {0}
            expect game playing
            wait 0.5)",
                                      press)))
            << press;
        // With patience 0 the phase must be 0x8 at this moment. The half second waited above gave
        // a leaked press time to change it.
        EXPECT_TRUE(Drive("patience 0\n expect memory phase 0x8")) << press;
        // The counterpart: the same game does react to keys now, so the unchanged phase was not
        // due to dead input. Patience is raised again because these changes take time.
        EXPECT_TRUE(Drive("patience 5\n key D\n expect memory character 2\n key Return\n expect memory phase 0x8014"))
            << press << ": the fighter is chosen and the game starts";
    }
}

TEST_F(PlayGameSceneTest, TheKeyThatClosesADialogDoesNotReachTheGame)
{
    // The loop never leaves phase 0x8, so reaching it once serves all four ways of closing.
    ASSERT_TRUE(Drive("play\n expect memory phase 0x8"));
    // Focus is awaited before the press where a button has to receive it. Two entries answer a
    // message, the other two leave the pause menu that a trip to the background opens.
    for (const char* close : {"open DialogConfirmation\n expect focus BtnOK\n key Return",
                              "open DialogConfirmation\n expect focus BtnOK\n pad buttonSouth",
                              "background\n foreground\n expect focus BtnResume\n key L",
                              "background\n foreground\n expect focus BtnResume\n pad buttonEast"}) {
        ASSERT_TRUE(Drive(fmt::format("{}\n expect no dialog\n expect game playing\n wait 0.5", close))) << close;
        EXPECT_TRUE(Drive("patience 0\n expect memory phase 0x8")) << close;
        // Patience 0 would carry over into the next entry, whose dialog needs time to open.
        ASSERT_TRUE(Drive("patience 30")) << close;
    }
}

TEST_F(PlayGameSceneTest, TheMenusHintsEndHoweverThePlayerMovesOn)
{
    // The first way sits through both hints, so one Return ends the second hint and another
    // presses Resume. The second leaves at once, and the third goes through the settings dialog
    // while the hints are still pending.
    const auto ways = {
        "skip 1.1\n tap at 0.5 0.9\n expect text _TUTORIAL_STATE_REWARDSBUTTON\n skip 1.1\n"
        "key Return\n expect focus BtnResume\n key Return",
        "key Escape",
        "tap BtnSettings\n expect dialog DialogSettings\n key Escape\n tap BtnResume",
    };
    ASSERT_TRUE(Drive("play"));
    for (const char* way : ways) {
        // Every way leaves the preference at 1, so without this reset the second round would show
        // no hints.
        ASSERT_TRUE(Drive(R"(
            pref IsCompletedTutorialDialogPause int 0
            tap BtnPause
            expect text _TUTORIAL_STATE_OPTIONBUTTON)"));
        ASSERT_TRUE(Drive(way));
        ASSERT_TRUE(Drive(R"(
            expect game playing
            expect hidden BtnOverlay
            expect pref IsCompletedTutorialDialogPause 1)"));
    }
}

// Resume ends the hints before it closes the menu; the play scene's own close of every dialog does not.
TEST_F(PlayGameSceneTest, TheMenuFadesOutOnlyOnceItsHintsAreDone)
{
    // The fade is expected when either of the first two flags is set. The last row has neither:
    // the hints are running and the scene closes the menu.
    const struct {
        bool hintsDone;
        bool resume;
        bool fades;
    } closes[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    ASSERT_TRUE(Drive("play"));
    for (const auto& [hintsDone, resume, fades] : closes) {
        // BtnOverlay is visible while the hints run, which confirms that the menu opened in the
        // state the row asks for.
        ASSERT_TRUE(
            Drive(fmt::format("pref IsCompletedTutorialDialogPause int {}\n tap BtnPause\n expect {} BtnOverlay",
                              int{hintsDone}, hintsDone ? "hidden" : "visible")));
        DialogPause& menu = *World::Find<DialogPause>();
        int closeEvents = 0;
        menu.onCloseEvent.Add(nullptr, [&](const std::string&) { ++closeEvents; });
        if (resume)
            menu.OnResumeClicked();
        else
            GameManager::playGameScene->CloseAllDialog();
        // A quarter of a second is enough for the fade to reach 0, while the menu can still be
        // read through the reference.
        RunSeconds(0.25f);
        // The count must be exactly 1 or 0, so a close reported twice fails as well.
        EXPECT_EQ(closeEvents, int{fades}) << hintsDone << resume;
        EXPECT_EQ(menu.object().Get<ui::CanvasGroup>()->alpha, fades ? 0 : 1) << hintsDone << resume;
        EXPECT_FALSE(menu.object().Get<ui::CanvasGroup>()->blocksRaycasts) << "a closed menu takes no more taps";
        ASSERT_TRUE(Drive("expect no dialog\n expect game playing\n skip 0.3"));
    }
}

TEST_F(PlayGameSceneTest, ASecondHintReplacesTheFirst)
{
    ASSERT_TRUE(Drive("play"));
    std::string done;
    // The hints point at objects in different places: a button of the scene and the rewind
    // dialog's own object.
    Object& first = *GameManager::playGameScene->object().FindChild("BtnPause");
    Object& second = World::Find<DialogRewind>()->object();
    TutorialFlow::instance()->PlayAction(first, "first", {}, [&] { done += "first"; });
    ASSERT_TRUE(Drive("skip 0.8"));
    TutorialFlow::instance()->PlayAction(second, "second", {}, [&] { done += "second"; });
    // This tap comes 1.2 seconds after the first hint began but 0.4 after the second. It must not
    // end the second, as it could if the first hint's timing still counted. A further second makes
    // 1.4, and then the same tap does end it.
    ASSERT_TRUE(Drive("skip 0.4\n tap at 0.5 0.9\n expect text second\n expect hidden BtnPause/Highlight"));
    // The replaced hint must also take its Canvas off the button again.
    EXPECT_FALSE(first.Get<ui::Canvas>());
    ASSERT_TRUE(Drive("skip 1\n tap at 0.5 0.9\n expect hidden Highlight"));
    // The callback of a replaced hint is dropped, not run late.
    EXPECT_EQ(done, "second");
}

TEST_F(PlayGameSceneTest, APauseAskedForDuringARewindComesAtItsEnd)
{
    ASSERT_TRUE(Drive("play\n expect memory frame above 90\n skip 31"));
    auto& rewind = *World::Find<DialogRewind>();
    // The button is clicked twice before the prompt is answered, and a single BtnYes must still
    // start the rewind.
    rewind.OnRewindButtonClicked();
    rewind.OnRewindButtonClicked();
    ASSERT_TRUE(Drive("tap BtnYes\n expect game rewinding\n skip 0.15"));
    // The pause is requested while the game is rewinding. It must not be lost: the menu has to
    // appear once the rewind is over.
    ASSERT_TRUE(Drive("background\n foreground\n expect dialog DialogPause\n expect game paused"));
    EXPECT_TRUE(Drive("tap BtnResume\n expect game playing\n expect no dialog\n fight"));
}

TEST_F(PlayGameSceneTest, TheControlsReturnAfterAMessageOverTheRunningGame)
{
    EXPECT_TRUE(Drive("play\n open DialogConfirmation\n expect hidden dpad\n tap BtnOK\n fight"));
    // A pause in between must not take the gamepad away from the message.
    EXPECT_TRUE(Drive(R"(
        open DialogConfirmation
        background
        foreground
        tap BtnResume
        plug
        expect focus BtnOK
        pad buttonSouth
        expect no dialog)"));
}

TEST_F(PlayGameSceneTest, TheExitPromptLeavesOnlyOnceTheGameIsSaved)
{
    // Both attempts use this one script, so the state of the slot is what decides between them.
    const auto save = R"(
        tap BtnMainMenu
        tap BtnYes
        tap Slot1
        tap BtnYes)";
    const auto slot = GameSave::Instance().GetSlotPath(GameSave::kOfflineSlot);
    ASSERT_TRUE(Drive("network off\n play\n tap BtnPause"));
    // A folder now stands where the slot's file belongs, so writing the file fails. The player
    // must then be back in the paused game, not in the main menu.
    ASSERT_TRUE(files::CreateFolder(slot / "in the way"));
    ASSERT_TRUE(Drive(save));
    ASSERT_TRUE(Drive(R"(
        expect text _DIALOG_CONTENT_SAVE_SYNCING_ERROR
        tap BtnOK
        expect dialog DialogPause
        expect game paused)"));

    ASSERT_TRUE(files::Delete(slot));
    ASSERT_TRUE(Drive(save));
    EXPECT_TRUE(Drive("expect scene MainMenu"));
    // The scene change alone would not prove the save, so the file itself is checked.
    EXPECT_TRUE(files::IsFile(slot));
}

TEST_F(PlayGameSceneTest, AChildIsOfferedResumeInPlaceOfSaving)
{
    // BtnYes in this prompt returns to the game, while in the saving prompt it leads on to the
    // slots. Closing the prompt must fall back to the pause menu, from where it can be opened
    // again.
    EXPECT_TRUE(Drive(R"(
        pref KEY_USER_AGE int 8
        play
        tap BtnPause
        expect enabled BtnSave
        tap BtnMainMenu
        tap Dialog2Buttons/Close
        expect dialog DialogPause
        tap BtnMainMenu
        expect text _DIALOG_CONTENT_EXIT_GAME
        tap BtnYes
        expect game playing
        expect no dialog)"));
}

TEST_F(PlayGameSceneTest, TwoPlayersGetNeitherHintsNorRewindNorTheFullMenu)
{
    // The mode has to be set before the scene loads, as the scene arranges its buttons by it.
    GameManager::modePlay = GameManager::PlayingMode::Multiplayer_Local;
    EXPECT_TRUE(Drive(R"(
        scene Game
        expect game playing
        expect hidden BtnRewind
        skip 4
        expect memory difficulty 4
        tap BtnPause
        expect enabled BtnResume
        expect hidden BtnOverlay
        expect hidden BtnSave
        expect hidden BtnSettings
        expect hidden BtnRewards
        tap BtnMainMenu
        tap text _DIALOG_BUTTON_QUIT
        expect scene MainMenu)"));
}

// The library's reports of a lost link and of another game on the other side, in local play.
TEST_F(PlayGameSceneTest, ALostLinkOffersARetryAndAnotherGameOnlyAWayOut)
{
    GameManager::modePlay = GameManager::PlayingMode::Multiplayer_Local;
    ASSERT_TRUE(Drive("scene Game\nexpect game playing\ntap BtnPause\nexpect dialog DialogPause"));
    // Called directly, in place of a report from the library.
    GameManager::playGameScene->ShowWaitingDialogWithRetry();
    ASSERT_TRUE(Drive(R"(
        expect dialog DialogWaitingMult
        expect text _DIALOG_WAITING_MULTI_CONTENT_DISCONNECT
        tap BtnRetry
        expect disabled BtnRetry
        expect dialog DialogWaitingMult)"));

    // The report arrives while the waiting dialog is still open after the retry, so its text and
    // buttons must change to the new case.
    GameManager::playGameScene->ShowWrongRomNameDialog();
    EXPECT_TRUE(Drive(R"(
        expect text _DIALOG_WAITING_MULTI_CONTENT_WRONGROM
        expect hidden BtnRetry
        tap BtnDone
        expect scene MainMenu)"));
    // Leaving must also clear the mode, or the next game would begin as a multiplayer one.
    EXPECT_EQ(GameManager::modePlay, GameManager::PlayingMode::None);
}

TEST_F(PlayGameSceneTest, AWaitRequestedWhileLoadingOpensLaterUnlessItHasEnded)
{
    for (const bool ended : {true, false}) {
        // Going back to Stage makes the second round load Game afresh.
        ASSERT_TRUE(Drive("scene Stage"));
        GameManager::modePlay = GameManager::PlayingMode::Multiplayer_Local;
        World::LoadScene("Game");
        // One frame is enough for playGameScene to exist but not for loading to finish, so the
        // request has to be put off.
        RunFrames(1);
        GameManager::playGameScene->ShowWaitingDialog();
        if (ended)
            GameManager::playGameScene->CloseWaitingDialog();
        RunSeconds(0.6f);
        // Comparing the two truth values covers both rounds: no dialog if the wait has ended, a
        // dialog if it has not.
        EXPECT_EQ(GameManager::playGameScene->GetCurrentDialog() == nullptr, ended);
    }
}

TEST_F(PlayGameSceneTest, TheOnlineCountdownStopsAtOneSecond)
{
    GameManager::modePlay = GameManager::PlayingMode::Multiplayer_Online;
    World::CreateRoot("OnlineClient").Add<MultiplayerManager>().wattingSeconds = 20;
    // After 5.5 seconds five whole ones have gone, and 20 - 5 = 15. The extra half second keeps
    // the reading away from a tick.
    ASSERT_TRUE(Drive("open DialogPause\n wait 5.5"));
    const auto& label = *World::Find<DialogPause>()->object().GetAllInChildren<ui::Text>()[1];
    EXPECT_THAT(label.GetText(), testing::EndsWith("(-15s)</color>"));
    // By now 35.5 seconds have passed, well over the 20, yet the label must stay at 1 and not
    // reach 0 or go negative.
    ASSERT_TRUE(Drive("wait 30"));
    EXPECT_THAT(label.GetText(), testing::EndsWith("(-1s)</color>"));
}

} // namespace
} // namespace zarnok
