/*
 * Checks the waiting dialog of a multiplayer game: the text it builds from its JSON data, the
 * switch between its views, and which callback each way out calls. Open gives each test a new
 * dialog whose callbacks write to one shared list, and the tests compare that list in order. Time
 * passes only through RunSeconds and Drive, so countdowns can be checked close to their limits.
 */
#include "multiplayer/dialogs/DialogWaitingMult.h"

#include "frame/GameManager.h"
#include "frame/scenes/SceneController.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using enum DIALOGWAITINSTATE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class WaitingDialog : public testing::Test {
protected:
    void SetUp() override { StartApp(); }

    void Open(std::string data)
    {
        // Leaves only the new dialog on the scene, which matters to the tests that open several in
        // a row.
        SceneController::CurrentGameScene()->CloseAllDialog("");
        dialog = GameManager::OpenDialog<DialogWaitingMult>(std::move(data));
        // The prefix records which callback ran, since two of them can get a similar word. Open
        // does not clear the list, so calls add up over all dialogs of a test.
        dialog->OnQuitClickCB = [this](const std::string& word) { calls.push_back("own " + word); };
        dialog->OnQuitServerClickCB = [this](const std::string& word) { calls.push_back("server " + word); };
        dialog->OnRetryClickCB = [this](const std::string& word) { calls.push_back(word); };
    }

    std::string Text() const { return dialog->object().GetInChildren<ui::Text>()->GetText(); }

    Ref<DialogWaitingMult> dialog;
    std::vector<std::string> calls;
};

TEST_F(WaitingDialog, ReadsItsData)
{
    // A time of -1 or none at all falls back to 60 seconds. The flags are matched by spelling:
    // "True" and "TRUE" count, "true" does not. With encode set, room 123456 is shown in base 36
    // as 2n9c. An unknown state or broken JSON gives an empty text.
    const std::pair<std::string, testing::Matcher<std::string>> cases[] = {
        {DialogWaitingMult::PauseData(true, 45), HasSubstr("(-45s)")},
        {DialogWaitingMult::PauseData(true, -1), HasSubstr("(-60s)")},
        {R"({"state":"Pause","enabletimeout":"True"})", HasSubstr("(-60s)")},
        {R"({"state":"Pause","enabletimeout":"true"})", Not(HasSubstr("(-"))},
        {R"({"state":"Waiting","room-code":"123456","encode":"TRUE"})", HasSubstr(">2n9c<")},
        {DialogWaitingMult::WaitingData("123456", false, false, 0), HasSubstr(">123456<")},
        {DialogWaitingMult::WaitingData("a\"b", false, false, 0), HasSubstr(">a\"b<")},
        {R"({"state":"Other"})", testing::IsEmpty()},
        {"{", testing::IsEmpty()},
    };
    for (const auto& [data, expected] : cases) {
        Open(data);
        EXPECT_THAT(Text(), expected) << data;
    }
}

TEST_F(WaitingDialog, SwitchesViewsInPlace)
{
    GameManager::modePlay = GameManager::PlayingMode::Multiplayer_Online;
    Open(DialogWaitingMult::WaitingData("abc", false, true, 0));
    ASSERT_TRUE(Drive("pad dpad/up\nexpect all reachable\ntap BtnInvite\nexpect link room=abc"));

    dialog->SetCurrentStateDialog(WRONGROM);
    // Long enough for a countdown left over from the waiting view to tick and overwrite the new
    // text.
    RunSeconds(2);
    EXPECT_THAT(Text(), Not(HasSubstr("abc"))) << "the countdown must not write over the message";

    // Has to be set before the switch back to WAITING, whose view hides the invitation in a local
    // game.
    GameManager::modePlay = GameManager::PlayingMode::Multiplayer_Local;
    dialog->SetCurrentStateDialog(WAITING);
    const std::string text = Text();
    EXPECT_THAT(text, HasSubstr(">abc<"));
    // Entering the same state again must rebuild the text from the original data, not add to the
    // text already shown.
    dialog->SetCurrentStateDialog(WAITING);
    EXPECT_EQ(Text(), text);
    EXPECT_TRUE(Drive("expect hidden BtnInvite"));
}

TEST_F(WaitingDialog, TheBackKeyRunsTheViewsQuit)
{
    for (const auto state : {WAITING, PAUSE, INTERRUPT, WRONGROM}) {
        Open(DialogWaitingMult::StateData(state));
        SceneController::CurrentGameScene()->CloseCurrentDialog(BaseGameDialog::BUTTON_ACTION_CLOSE);
    }
    // Waiting and interrupt leave through the server callback, pause and wrong ROM through the
    // dialog's own.
    EXPECT_THAT(calls, ElementsAre("server serverquit", "own quit", "server serverquit", "own quit"));
}

TEST_F(WaitingDialog, TimesOutUnlessTheWaitEndsFirst)
{
    Open(DialogWaitingMult::WaitingData("abc", false, true, 2));
    RunSeconds(1.9f);
    // After 1.9 of 2 seconds the remaining 0.1 is shown as 1, so the countdown rounds up.
    EXPECT_THAT(Text(), HasSubstr("(-1s)"));
    dialog->FinishWaiting();
    // Passes the two-second mark, where the time-out would have come without FinishWaiting.
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre());

    Open(DialogWaitingMult::PauseData(true, 2));
    ASSERT_TRUE(Drive("wait 3\nexpect no dialog"));
    // A time-out calls the same callback as quitting a pause, but with an empty word instead of
    // "quit".
    EXPECT_THAT(calls, ElementsAre("own "));
}

TEST_F(WaitingDialog, RetryIsHeldForTwoSeconds)
{
    Open(DialogWaitingMult::StateData(INTERRUPT));
    // The clicks fall at 0, 1.9 and 2.1 seconds. The second is still within the hold and is
    // dropped, the third is past it, so two calls remain.
    for (const float seconds : {1.9f, 0.2f, 0.f}) {
        dialog->OnRetryClick();
        RunSeconds(seconds);
    }
    EXPECT_THAT(calls, ElementsAre("retry", "retry"));
}

} // namespace
} // namespace zarnok
