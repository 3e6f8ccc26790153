/*
 * Exercises the manager's startup bookkeeping, its ready-made dialogs, link opening and sound.
 * Most tests start the app, create a dialog through a static call and then play the user with
 * Drive, whose script taps buttons and checks what is shown. What a button did is read from the
 * recorded actions, the prefs or the log. Prefs that steer the startup have to be written before
 * the app starts.
 */
#include "frame/GameManager.h"

#include "frame/config/GameConfigs.h"
#include "frame/scenes/SceneController.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

// The action writes its name and the data it was given to calls, so an entry such as "second:two"
// shows both that it ran and what reached it.
GameManager::Action Note(const std::string& name)
{
    return [name](const std::string& data) { calls.push_back(name + ":" + data); };
}

TEST(GameManager, ComparesVersionsNumberByNumberAndResetsItsCountersOnAnUpdate)
{
    // Compared as text, 1.2.0 would be newer than 1.2; with the digits run together, 1.10.0 would
    // be 1100 and beat the 200 of 2.0.0. An empty last version counts as older.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10.0", "2.0.0", true}, {"1.0.9", "1.1.0", true}, {"2.0.0", "1.10.0", false},
        {"1.2", "1.2.0", false},   {"", "1.0.1", true},
    };
    for (const auto& [last, current, isUpdate] : cases) {
        device::SetAppInfo({.version = current});
        prefs::SetString("KEY_LAST_VERSION", last);
        prefs::SetInt("HasRated", 1);
        // Adding the component is enough to compare the versions; no frame runs before the checks.
        World::CreateRoot("GameManager").Add<GameManager>();
        EXPECT_EQ(GameManager::HasRated(), !isUpdate) << last << " to " << current;
        // The stored version moves only on an update: after going from 2.0.0 to 1.10.0 it still
        // reads 2.0.0.
        EXPECT_EQ(prefs::GetString("KEY_LAST_VERSION"), isUpdate ? current : last);
        // Takes the manager away again, since a second one beside it would destroy itself.
        World::Shutdown();
    }
}

TEST(GameManager, AsksForARatingByPlaceAndNumberOfStarts)
{
    using enum GameManager::RateUsPlacement;
    // The menu asks on starts 2 and 4, the cloud save from start 3 on, and there one earlier
    // showing does not rule out another on start 5.
    const struct {
        int opens, shown;
        bool atMenu, atSave;
    } cases[] = {
        {1, 0, false, false}, {2, 0, true, false}, {3, 0, false, true}, {4, 0, true, true}, {5, 1, false, true}};
    for (const auto& [opens, shown, atMenu, atSave] : cases) {
        prefs::SetInt("AppOpen", opens);
        prefs::SetInt("RateUsCount", shown);
        EXPECT_EQ(GameManager::ShouldShowRateUsDialog(MainMenu), atMenu) << opens;
        EXPECT_EQ(GameManager::ShouldShowRateUsDialog(CloudSave), atSave) << opens;
    }

    StartApp();
    GameManager::CreateRateUsDialog(GameManager::OpenAppStore_Review, {}, {});
    EXPECT_FALSE(GameManager::ShouldShowRateUsDialog(CloudSave));
    EXPECT_TRUE(
        Drive("expect visible BtnNo\n tap BtnYes\n expect link market://details?id=com.\n expect pref HasRated 1"));

    bool feedback = false;
    GameManager::CreateRateUsDialog({}, [&](const std::string&) { feedback = true; }, {});
    EXPECT_TRUE(Drive("tap BtnNo"));
    EXPECT_TRUE(feedback);
}

TEST(GameManager, AConfirmationReplacesTheLastOneAndHandsItsDataOn)
{
    StartApp();
    GameManager::CreateNoInternetDialog(Note("retry"));
    // The second confirmation takes the place of this one, whose action therefore never runs. The
    // no-internet dialog is of another kind and waits below until the confirmation is gone.
    GameManager::CreateConfirmationDialog("one", "Title", "first", Note("first"));
    GameManager::CreateConfirmationDialog("two", "second", false, Note("second"));
    ASSERT_TRUE(Drive(
        "expect hidden Header\n tap BtnOK\n expect text _DIALOG_TITLE_NO_INTERNET\n tap BtnOK\n expect no dialog"));
    EXPECT_THAT(calls, ElementsAre("second:two", "retry:"));
}

TEST(GameManager, EachWayOutOfAQuestionRunsOneAction)
{
    StartApp();
    for (const char* step : {"tap BtnYes", "tap BtnNo", "tap Close"}) {
        GameManager::CreateYesNoDialog("d", "T", "?", "y", "n", Note("yes"), Note("no"), true, true, Note("close"));
        ASSERT_TRUE(Drive(step));
    }
    // The last argument both picks the text, here the one that ends in FB, and reaches the cancel
    // action as its data. Close counts as cancelling.
    GameManager::CreateNoInternetSignInRequiredDialog(Note("retry"), Note("cancel"), "SignInFB");
    ASSERT_TRUE(Drive("expect text _DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED_FB\n tap Close"));
    GameManager::CreateLoadingDialog("", "busy", Note("loading"))->SetActiveButton(true);
    ASSERT_TRUE(Drive("tap BtnCancel\n expect no dialog"));
    EXPECT_THAT(calls, ElementsAre("yes:d", "no:d", "close:d", "cancel:SignInFB", "loading:cancel - "));
}

TEST(GameManager, TheOpenDataRecoloursAQuestionsButtons)
{
    // What indexOf gives for a button that the data did not recolour.
    constexpr int kUnchanged = 3;
    // Names are case-sensitive, and the unknown "green" also keeps the valid "Blue" from being
    // applied. A number works when it is written as a string, so "2" gives 2, while a bare 7 is
    // ignored without harm to the other button. "-1" ends up at 0, and broken JSON changes
    // nothing.
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"positiveColor":"Green","negativeColor":"Blue"})", 1, 2},
        {R"({"positiveColor":"green","negativeColor":"Blue"})", kUnchanged, kUnchanged},
        {R"({"positiveColor":"2","negativeColor":7})", 2, kUnchanged},
        {R"({"negativeColor":"-1"})", kUnchanged, 0},
        {R"({"positiveColor")", kUnchanged, kUnchanged},
    };
    StartApp();
    for (const auto& [data, positive, negative] : cases) {
        const auto* dialog = GameManager::CreateYesNoDialog(data, "", "", "", "");
        const auto indexOf = [&](const ui::Image* image) {
            return std::ranges::find(dialog->backgroundSprites, image->sprite) - dialog->backgroundSprites.begin();
        };
        EXPECT_EQ(indexOf(dialog->bgPositiveButton), positive) << data;
        EXPECT_EQ(indexOf(dialog->bgNegativeButton), negative) << data;
    }
}

TEST(GameManager, ClosesLoadingDialogsThatLieOnTopOfOneAnother)
{
    StartApp();
    GameManager::CreateLoadingDialog("", "one");
    GameManager::CreateLoadingDialog("", "two");
    GameManager::CloseAllLoadingDialogs();
    EXPECT_EQ(SceneController::CurrentGameScene()->GetCurrentDialog(), nullptr);
}

TEST(GameManager, ALoadingDialogClosesAlsoWhenItsCancelActionOpensAnother)
{
    StartApp();
    // The cancel action puts a confirmation on top of the loading dialog that is about to close.
    // One tap on OK must then leave no dialog at all, so the loading dialog has to go even though
    // it is no longer in front.
    GameManager::CreateLoadingDialog("", "busy", [](const std::string&) {
        GameManager::CreateConfirmationDialog("", "Cancelled", "Nothing was changed");
    })->SetActiveButton(true);
    EXPECT_TRUE(Drive("tap BtnCancel\n tap BtnOK\n expect no dialog"));
}

TEST(GameManager, AForcedUpdateComesBackAfterAnotherConfirmationTookItsPlace)
{
    prefs::SetInt(GameConfigs::KEY_IS_NEW_VERSION_AVAILABLE, 1);
    StartApp("MainMenu");
    ASSERT_TRUE(Drive("expect text _FORCED_UPDATE_HEADER"));
    // Confirmations share one place, so this one pushes the forced update out, which has to return
    // by itself within the second that follows.
    GameManager::CreateConfirmationDialog("", "Signed in", "Welcome back");
    EXPECT_TRUE(Drive("wait 1\n expect text _FORCED_UPDATE_HEADER"));
}

// A desktop may have nothing that opens links, as a phone always has.
TEST(GameManager, ALinkThatCannotBeOpenedIsToldInAToastAndLoggedOnce)
{
    StartApp("MainMenu");
    device::SetLinkHandler(device::DesktopLinkHandler());
    // The first opener starts but reports failure, the second cannot be started at all; both have
    // to end in the same toast and log line.
    for (const char* opener : {"false", "no-such-opener"}) {
        testing::internal::CaptureStderr();
        // An opener that succeeds comes first. As the log may hold just one line about links, this
        // tap must not add any.
        settings::Merge({{"linkOpener", "true"}});
        ASSERT_TRUE(Drive("tap BtnNews"));
        settings::Merge({{"linkOpener", opener}});
        // Waits until the toast is gone, or the next round could take the old toast for its own.
        ASSERT_TRUE(Drive("tap BtnNews\n expect text _TOAST_LINK_NOT_OPENED\n wait 4.5\n expect no text "
                          "_TOAST_LINK_NOT_OPENED"));

        const std::string log = testing::internal::GetCapturedStderr();
        const auto lines = strings::Split(log, '\n');
        EXPECT_EQ(std::ranges::count_if(lines,
                                        [](const std::string& line) { return strings::Contains(line, "open a link"); }),
                  1)
            << log;
        EXPECT_THAT(log, testing::HasSubstr(fmt::format("zarnok: cannot open a link: {} ", opener)));
    }
}

TEST(GameManager, NoSoundPlaysWhileSoundIsOff)
{
    StartApp();
    // Counts the audio elements in the world, which stand for the sounds being played.
    const auto players = [] { return World::FindAll<AudioElement>().size(); };
    ASSERT_TRUE(GameManager::SaveSoundSetting(false));
    GameManager::CreateNoInternetDialog()->OnButtonClicked();
    EXPECT_EQ(players(), 0);
    // The default of 1 makes sure that the 0 was really stored.
    EXPECT_EQ(prefs::GetInt("SoundSetting", 1), 0);

    ASSERT_TRUE(GameManager::SaveSoundSetting(true));
    // Sound is on again, so the silence here comes from the data alone; the plain dialog after it
    // brings the one player.
    GameManager::OpenDialog<DialogLoading>(BaseGameDialog::NO_SFX);
    EXPECT_EQ(players(), 0);
    GameManager::OpenDialog<DialogLoading>();
    EXPECT_EQ(players(), 1);
}

} // namespace
} // namespace zarnok
