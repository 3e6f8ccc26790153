/*
 * Plays short scripts of taps and expectations against the start, save, load and pause dialogs,
 * then checks what they left in the slot files, the preferences on disk and the test server.
 * Dialogs, network state and age carry over from one script to the next within a test, so a later
 * script often starts in the dialog where the earlier one stopped. Slots are counted from 0 in the
 * code and from 1 on the screen: slot 0 is Slot1 and GAME 1.
 */
#include "platform/codec/Digest.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SecretStore.h"
#include "tests/saves/SavesFixture.h"

namespace zarnok {
namespace {

using SaveDialogs = SavesFixture;

TEST_F(SaveDialogs, TheStartDialogOffersOnlyWhatThePlayerCanDo)
{
    ASSERT_TRUE(Drive(R"(
        open DialogStartGame
        expect hidden BtnLoad
        expect enabled BtnMulti
        network off
        expect disabled BtnMulti
        tap Close
        expect no dialog)"));

    // The network is still off from the first script, so loading first meets the connection
    // notice, and trying again online leads to the sign-in request. Setting the age to 9 then
    // lifts that request, but disables multiplayer even though the network is on.
    WriteSlot(0, "save");
    ASSERT_TRUE(Drive(R"(
        open DialogStartGame
        tap BtnLoad
        expect text _DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED
        network on
        tap text _DIALOG_BUTTON_TRY_AGAIN
        expect text _DIALOG_TITLE_SIGN_IN_REQUIRED
        pref KEY_USER_AGE int 9
        tap text _DIALOG_BUTTON_CANCEL
        expect disabled BtnMulti
        tap BtnLoad
        expect dialog DialogSaveLoad)"));
}

TEST_F(SaveDialogs, SlotsShowTheirStateAndFollowANewDate)
{
    // POSIX offsets count westwards, so UTC-2 is two hours ahead of UTC: a time of 03:04:05 UTC is
    // shown as 05:04:05. The C library takes up the new zone at tzset.
    setenv("TZ", "UTC-2", 1);
    tzset();
    WriteSlot(1, "save");
    ASSERT_TRUE(Drive(R"(
        open DialogSaveLoad load
        expect disabled Slot1
        expect enabled Slot2
        expect text GAME 2
        expect no text Cheat
        plug
        expect focus Slot2
        expect all reachable)"));

    // The load dialog stays open from the script above, so the mark and the date must appear
    // without opening it again.
    GameSave::Instance().SetSlotCheatStatus(1, "true");
    GameSave::Instance().SetSlotModifyTime(1, kCloudTime);
    ASSERT_TRUE(Drive("expect text 02/01/2020 05:04:05\nexpect text Cheat"));
}

TEST_F(SaveDialogs, TheKeptAsideNoticeTellsOfEachSaveAndWhenAndGoesOnceClosed)
{
    setenv("TZ", "UTC-2", 1);
    tzset();
    // What an earlier run left: two backups of saves made here, and their notices.
    const auto keptAside = [](int slot, std::string_view bytes, std::int64_t at) {
        WriteFile(GameSave::Instance().GetBackupPath(slot, 0), bytes);
        // The notice is stored as the backup's MD5 in hex, a space and the time in milliseconds.
        prefs::SetString(fmt::format("Save_KeptAside_{}", slot),
                         fmt::format("{} {}", digest::Hex(digest::Md5(bytes)), at));
    };
    keptAside(0, "first", kCloudTime);
    // One minute later than the other notice, so 05:05:05 against 05:04:05 shows that the two
    // don't share a date.
    keptAside(2, "third", kCloudTime + 60'000);
    ASSERT_TRUE(Drive(R"(
        open DialogSaveLoad load
        expect text "game 1 was changed on another device, so the save made on this device was kept aside on 02/01/2020 05:04:05."
        expect text "game 3 was changed on another device, so the save made on this device was kept aside on 02/01/2020 05:05:05."
        tap BtnOK
        expect dialog DialogSaveLoad
        wait 1
        expect no text _DIALOG_CONTENT_SAVE_KEPT_ASIDE)"));
    // One tap on OK covers both notices, and neither may stay on the disk, where the next run
    // would find it.
    EXPECT_EQ(PrefOnDisk("Save_KeptAside_0"), nullptr);
    EXPECT_EQ(PrefOnDisk("Save_KeptAside_2"), nullptr);
}

TEST_F(SaveDialogs, EveryTapAndEveryTryAgainValidatesAfresh)
{
    WriteSlot(0, "save");
    ASSERT_TRUE(Drive("open DialogSaveLoad load\nnetwork off\ntap Slot1"));
    // The tap fails unless the notice is there, so each round also proves that the try before it
    // brought the notice back.
    for (int attempt = 0; attempt < 3; ++attempt)
        ASSERT_TRUE(Drive("tap text _DIALOG_BUTTON_TRY_AGAIN"));
    ASSERT_TRUE(Drive("tap text _DIALOG_BUTTON_CANCEL\nnetwork on"));
    for (int attempt = 0; attempt < 2; ++attempt)
        ASSERT_TRUE(Drive("tap Slot1\nexpect text _DIALOG_TITLE_SIGN_IN_REQUIRED\ntap text _DIALOG_BUTTON_CANCEL"));
}

TEST_F(SaveDialogs, AChildSavesWithoutAnAccountAndIsAskedBeforeOverwriting)
{
    // The age comes before the slot is written, because it moves the root to the child's folder,
    // where "old" has to lie.
    AccountManager::SetUserAge(9);
    WriteSlot(0, "old");
    StartPausedGame();
    ASSERT_TRUE(Drive(R"(
        tap BtnSave
        tap Slot1
        expect text Saving here replaces Game 1.
        tap Dialog2Buttons/Close
        tap Slot2
        expect text _SAVE_COMPLETE
        tap BtnOK)"));
    EXPECT_EQ(SlotContents(0), "old");

    // The game stays paused between the saves, so replacing slot 0 must give the same bytes that
    // slot 1 already holds.
    ASSERT_TRUE(Drive("tap BtnSave\ntap Slot1\ntap BtnYes\nexpect text _SAVE_COMPLETE"));
    EXPECT_EQ(SlotContents(0), SlotContents(1));
    EXPECT_EQ(GameSave::Instance().RootPath().filename(), "Save_Underage");
}

TEST_F(SaveDialogs, AFinishedSaveAsksForARatingOnceAndLeavesThePauseMenuOpen)
{
    AccountManager::SetUserAge(9);
    prefs::SetInt("AppOpen", 3);
    StartPausedGame();
    ASSERT_TRUE(Drive(R"(
        tap BtnSave
        tap Slot1
        expect text _SAVE_COMPLETE
        tap BtnOK
        expect text _RATE_APP_TITLE
        tap Dialog2Buttons/Close
        expect dialog DialogPause
        expect pref RateUsCount 1)"));

    // Once a run is enough.
    EXPECT_TRUE(Drive(R"(
        tap BtnSave
        tap Slot1
        tap BtnYes
        expect text _SAVE_COMPLETE
        tap BtnOK
        expect dialog DialogPause
        expect pref RateUsCount 1
        tap BtnResume
        expect game playing)"));
}

TEST_F(SaveDialogs, AnExpiredTokenIsRenewedInPlaceOfSaving)
{
    SignIn();
    // Set after signing in, so that the account is known and only its token has run out. The first
    // tap then renews the token and writes no slot; the second one saves and uploads.
    secrets::Set(CorvaneSDK::TOKEN_EXPIRE, "01/01/2001 00:00:00");
    StartPausedGame();
    ASSERT_TRUE(Drive("tap BtnSave\ntap Slot1\nexpect text _DIALOG_TITLE_SIGN_IN_GAME_SERVER\ntap BtnOK"));
    EXPECT_TRUE(Sdk().isAccessTokenValid());
    EXPECT_EQ(GameSave::Instance().CountSave(), 0);

    ASSERT_TRUE(Drive("tap Slot1\nexpect text _SAVE_COMPLETE"));
    EXPECT_THAT(CloudContents(), testing::ElementsAre(SlotContents(0)));
}

TEST_F(SaveDialogs, WhereNothingCanBeWrittenATapSaysSoOnceAndAsksForNothingElse)
{
    StartPausedGame();
    // The game starts while the folder can still be written. A count of -1 keeps the fault through
    // both rounds, until a count of 0 lifts it.
    files::InjectFault({.count = -1, .error = EACCES});
    // Online the player is not signed in, and offline there would be the notice first: neither comes.
    bool told = true;
    // The result is gathered instead of asserted, since a failed ASSERT would leave the test with
    // the fault still in force.
    for (const char* network : {"on", "off"})
        told = told && Drive(fmt::format(R"(
            network {}
            tap BtnSave
            tap Slot1
            expect text _DATA_FOLDER_READ_ONLY_TITLE
            expect text _DATA_FOLDER_REASON_DENIED
            tap BtnOK
            expect dialog DialogSaveLoad
            tap Slot1
            expect text _DATA_FOLDER_READ_ONLY_TITLE
            tap BtnOK
            expect dialog DialogSaveLoad
            tap DialogSaveLoad/Close
            expect dialog DialogPause)",
                                         network));
    files::InjectFault({.count = 0});
    EXPECT_TRUE(told);
    EXPECT_TRUE(server.Requests("game-services/sign-in").empty());
    EXPECT_EQ(GameSave::Instance().CountSave(), 0);
    EXPECT_FALSE(Account().HasLocalSaveForReconnect());
}

TEST_F(SaveDialogs, DismissingTheOfflineNoticeSavesNothingAndLeavesAWayBackIntoTheGame)
{
    StartPausedGame();
    ASSERT_TRUE(Drive(R"(
        network off
        tap BtnSave
        tap Slot1
        tap Dialog2Buttons/Close
        tap BtnResume
        expect game playing)"));
    // Closing the notice is a refusal, so no save may be left waiting for the connection to
    // return.
    EXPECT_FALSE(Account().HasLocalSaveForReconnect());
}

TEST_F(SaveDialogs, TheCloudButtonFlipsTheSwitchOrAsksForASignIn)
{
    ASSERT_TRUE(Drive(R"(
        open DialogSaveLoad save
        expect hidden CloudModeOn
        tap BtnCloudMode
        expect text _DIALOG_TITLE_SIGN_IN_REQUIRED
        tap text _DIALOG_BUTTON_CANCEL
        expect no dialog)"));
    SignIn();
    ASSERT_TRUE(
        Drive("open DialogSaveLoad save\nexpect visible CloudModeOn\ntap BtnCloudMode\nexpect hidden CloudModeOn"));
    // The fallback is 1, so a missing key would read as switched on; only a stored 0 passes.
    EXPECT_EQ(PrefsOnDisk().value("CloudSave", 1), 0) << "the choice is on disk at once";
    Account().SetEnabled(false);
    EXPECT_EQ(prefs::GetInt("CloudSave", 1), 0);
}

TEST_F(SaveDialogs, TryingAgainAfterAFailedDownloadBringsTheCloudCopy)
{
    SignIn();
    PutInCloud("cloud");
    // Only one matching request fails, so the first download ends in the error and the player's
    // retry gets through. The fault has to be in place before the synchronisation starts.
    server.AddFault({.match = "/storage/objects", .kind = "fail", .times = 1});
    StartSync();
    ASSERT_TRUE(Drive(R"(
        open DialogSaveLoad load
        expect text _DIALOG_TITLE_SAVE_SYNCING_ERROR
        tap text _DIALOG_BUTTON_TRY_AGAIN
        expect no text _DIALOG_SAVE_SYNCING
        expect dialog DialogSaveLoad
        expect enabled Slot1)"));
    EXPECT_EQ(SlotContents(0), "cloud");
}

TEST_F(SaveDialogs, ASlowSynchronisationEndsInTheChoiceToContinue)
{
    SignIn();
    PutInCloud("slow");
    // The request may take 600 seconds, so it can't fail by itself first, which would bring the
    // error dialog instead of the timeout one.
    settings::Merge({{"httpTimeoutSeconds", 600}});
    server.AddFault({"/storage/objects", "stall"});
    StartSync();
    ASSERT_TRUE(Drive(R"(
        open DialogSaveLoad save
        expect text _DIALOG_SAVE_SYNCING)"));
    World::RunFrame(15);
    ASSERT_TRUE(Drive(R"(
        expect text _DIALOG_TITLE_SAVE_SYNCING_TIMEOUT
        tap text _DIALOG_BUTTON_CONTINUE
        wait 0.1
        expect dialog DialogSaveLoad)"));
    // With the stall gone, the download can still finish after the player chose to continue, and
    // the open dialog must then show the slot.
    server.Heal();
    ASSERT_TRUE(Drive("expect text GAME 1"));
}

} // namespace
} // namespace zarnok
