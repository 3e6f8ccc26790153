/*
 * Drives the login dialog through signing in and out and checks what the player is told against
 * the state that remains. A sign-in passes through three requests in turn: the platform's sign-in,
 * its auth code, and the backend's auth/google, after which the tokens are stored. The tests break
 * or stall one of these stages, through server faults or file faults, and then look at
 * AccountManager, ServicesManager, the preferences and the secret store. Most of them finish by
 * proving that the dialog is usable again.
 */
#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "backend/SignInButton.h"
#include "frame/GameManager.h"
#include "platform/device/Settings.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"
#include "platform/storage/SecretStore.h"
#include "tests/backend/BackendTest.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

// A whole sign-in, up to the point where the login dialog offers to log out. From then on
// BtnGooglePlus signs out as long as the access token is valid, so the script cannot simply be run
// twice.
constexpr auto kSignIn = R"(
    tap BtnGooglePlus
    expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
    tap BtnOK
    expect text _SIGN_IN_LOG_OUT)";

class SignInTest : public testing::Test {
protected:
    void SetUp() override
    {
        StartApp();
        ASSERT_TRUE(Drive("open DialogLogin"));
    }

    TestServer server;
};

TEST_F(SignInTest, SigningInFetchesTheAccountAndSigningOutForgetsIt)
{
    server.ReportScore(server.Setting("playerName"), ServicesManager::GetLeaderboardID(), 1200);
    ServicesManager::SetMyHighScore(900);
    AccountManager& account = *AccountManager::instance();
    // Switched off first, so that finding it on later shows that the sign-in did it.
    account.SetIsCloudSave(false);

    ASSERT_TRUE(Drive(kSignIn));
    // The success dialog can appear while requests are still under way, so they are settled before
    // the fetched score and account are checked.
    SettleRequests();
    EXPECT_TRUE(Drive("expect pref hasSignedInOnce 1\n expect pref hiScoreGG 1200\n expect visible SignedIn"));
    EXPECT_TRUE(account.IsCloudSave());
    EXPECT_TRUE(account.IsReadyToPromptForCloudSaveTransfer);
    EXPECT_TRUE(account.ListCloudSaveInfo());
    EXPECT_NE(CorvaneSDK::instance()->playerID(), "");

    // The same button now signs out, and the preferences that the sign-in wrote must go with it.
    EXPECT_TRUE(Drive(R"(
        tap BtnGooglePlus
        expect hidden SignedIn
        expect pref hasSignedInOnce 0
        expect pref hiScoreGG unset)"));
    EXPECT_FALSE(AccountManager::IsAuthenticated());
    EXPECT_FALSE(ServicesManager::IsUserSignIn());
    EXPECT_FALSE(account.ListCloudSaveInfo());
}

TEST_F(SignInTest, EachStepThatFailsEndsInItsErrorDialog)
{
    AccountManager::instance()->SetIsCloudSave(false);
    const std::pair<TestServer::Fault, const char*> cases[] = {
        {{"game-services/sign-in", "fail"}, "_DIALOG_CONTENT_SIGN_IN_ERROR_ANDROID"},
        {{"game-services/auth-code", "rubbish"}, "_DIALOG_CONTENT_SIGN_IN_ERROR_GAME_SERVER"},
        {{"auth/google", "refuse"}, "_DIALOG_CONTENT_SIGN_IN_ERROR_GAME_SERVER"},
        {{"auth/google", "truncate"}, "_DIALOG_CONTENT_SIGN_IN_ERROR_GAME_SERVER"},
    };
    for (const auto& [fault, message] : cases) {
        SCOPED_TRACE(fault.match + " " + fault.kind);
        // Removes the previous case's fault, so that just one stage fails at a time.
        server.Heal();
        server.AddFault(fault);
        ASSERT_TRUE(
            Drive(fmt::format("tap BtnGooglePlus\n expect text {}\n tap BtnOK\n expect dialog DialogLogin", message)));
        EXPECT_FALSE(AccountManager::IsAuthenticated());
        EXPECT_FALSE(AccountManager::instance()->IsCloudSave());
    }
    // Only the last two cases may get as far as the backend. A third request would mean that the
    // sign-in went on after the unusable auth code.
    EXPECT_EQ(server.Requests("auth/google").size(), 2) << "an empty auth code was sent";
}

TEST_F(SignInTest, ASignInWhoseTokensCannotBeStoredIsToldAsFailed)
{
    // A folder with something in it, under the name of the secrets file, cannot be replaced by a
    // file, so storing the tokens fails after the server has already accepted the sign-in.
    ASSERT_TRUE(files::CreateFolder(files::DataFolder() / "secrets.bin" / "in the way"));
    ASSERT_TRUE(Drive(R"(
        tap BtnGooglePlus
        expect text _DIALOG_CONTENT_SIGN_IN_ERROR_FOLDER
        expect no text _DIALOG_CONTENT_SIGN_IN_ERROR_WRITE
        tap BtnOK
        expect hidden SignedIn)"));
    EXPECT_FALSE(AccountManager::IsAuthenticated());
    EXPECT_FALSE(secrets::Has(CorvaneSDK::TOKEN_STRING));

    // With the obstacle gone the same running app must be able to sign in, without a restart.
    ASSERT_TRUE(files::Delete(files::DataFolder() / "secrets.bin"));
    ASSERT_TRUE(Drive(kSignIn));
}

TEST_F(SignInTest, ASignInThatCannotBeStoredSaysWhyAndAsksForSpaceOnlyOnAFullDisk)
{
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "_DIALOG_CONTENT_SIGN_IN_ERROR_WRITE"},
        {EDQUOT, "_DIALOG_CONTENT_SIGN_IN_ERROR_WRITE"},
        {EROFS, "_DATA_FOLDER_REASON_READ_ONLY"},
        {EACCES, "_DATA_FOLDER_REASON_DENIED"},
        {EIO, "_DATA_FOLDER_REASON_DISK"},
    };
    for (const auto& [error, why] : cases) {
        SCOPED_TRACE(std::strerror(error));
        // A full disk or a used-up quota gets the message about space and not the folder one. The
        // other errors show their reason together with the folder message: EACCES, for example,
        // expects _DATA_FOLDER_REASON_DENIED and the folder text.
        const bool full = error == ENOSPC || error == EDQUOT;
        files::InjectFault({.count = -1, .error = error});
        const bool told = Drive(fmt::format(R"(
            tap BtnGooglePlus
            expect text {}
            expect {}text _DIALOG_CONTENT_SIGN_IN_ERROR_FOLDER
            tap BtnOK
            expect hidden SignedIn)",
                                            why, full ? "no " : ""));
        // The fault is lifted before the assertion, because ASSERT_TRUE leaves the test on failure
        // and would otherwise leave file writes failing.
        files::InjectFault({.count = 0});
        ASSERT_TRUE(told);
        EXPECT_FALSE(AccountManager::IsAuthenticated());
        EXPECT_FALSE(secrets::Has(CorvaneSDK::TOKEN_STRING));
    }
    ASSERT_TRUE(Drive(kSignIn));
}

TEST_F(SignInTest, WhereNothingCanBeWrittenNoSignInIsOfferedThatMustFail)
{
    files::InjectFault({.count = -1, .error = EROFS});
    ServicesManager::instance()->ShowRequiredSignIn();
    const bool told = Drive(R"(
        expect text _DIALOG_CONTENT_SIGN_IN_ERROR_FOLDER
        expect text _DATA_FOLDER_REASON_READ_ONLY
        expect no text _DIALOG_BUTTON_SIGN_IN
        tap BtnOK
        expect dialog DialogLogin)");
    files::InjectFault({.count = 0});
    EXPECT_TRUE(told);
    // The player is told before anything is sent, so the platform was never asked.
    EXPECT_TRUE(server.Requests("game-services/sign-in").empty());
}

TEST_F(SignInTest, AnExpiredTokenIsRenewedWithoutThePlatformsSignIn)
{
    ASSERT_TRUE(Drive(kSignIn));
    // One reply with a server time far ahead makes the stored access token count as expired. It is
    // given once, so later time requests get the server's ordinary answer.
    server.AddFault({.match = "common/time",
                     .kind = "reply",
                     .body = R"({"status": 200, "data": {"time": "32000000000000"}})",
                     .times = 1});
    CorvaneSDK::instance()->GetServerTime();
    SettleRequests();
    ASSERT_FALSE(ServicesManager::isAccessTokenValid());

    EXPECT_TRUE(Drive(kSignIn));
    // The single request is that of the first sign-in: the renewal did without the platform.
    EXPECT_EQ(server.Requests("game-services/sign-in").size(), 1);
}

TEST_F(SignInTest, BeingAskedToSignInNeverSignsThePlayerOut)
{
    // As after a start whose automatic sign-in reached the platform but not the backend.
    ASSERT_TRUE(Drive(kSignIn));
    SettleRequests();
    // The new SDK object has no signed-in account, while the platform's access token is still
    // valid. In that state a button that merely toggled would sign out, whereas the prompt has to
    // complete the sign-in.
    CorvaneSDK::instance()->object().Destroy();
    RunFrames(1);
    World::CreateRoot("CorvaneSDK").Add<CorvaneSDK>();
    ASSERT_TRUE(ServicesManager::isAccessTokenValid() && !AccountManager::IsAuthenticated());

    ServicesManager::instance()->ShowRequiredSignIn();
    EXPECT_TRUE(Drive("tap BtnYes\n expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS"));
    EXPECT_TRUE(AccountManager::IsAuthenticated());
}

TEST_F(SignInTest, ProgressShowsAlsoWhenTheSharedLoadingDialogHasJustBeenClosed)
{
    settings::Merge({{"httpTimeoutSeconds", 600}});
    server.AddFault({"game-services/sign-in", "stall"});
    // No frame runs between closing this dialog and starting the sign-in, so mLoadingDialog may
    // still refer to one that is on its way out. The progress must appear in a dialog that stays.
    GameManager::mLoadingDialog = GameManager::CreateLoadingDialog("", "earlier work");
    GameManager::CloseAllLoadingDialogs();
    ServicesManager::instance()->PlatformSignin();
    EXPECT_TRUE(Drive("expect dialog DialogLoading\n expect text _DIALOG_SIGNING_IN"));
}

TEST_F(SignInTest, WithoutAConnectionThePlayerIsToldAndMayRetry)
{
    ASSERT_TRUE(Drive("network off"));
    ServicesManager::instance()->ShowRequiredSignIn();
    // Covers both ways in: the prompt only reports the missing connection, while the login
    // button's message also offers another try, which has to succeed once the network is back.
    EXPECT_TRUE(Drive(R"(
        tap text _DIALOG_BUTTON_SIGN_IN
        expect text _DIALOG_CONTENT_NO_INTERNET
        tap BtnOK
        tap BtnGooglePlus
        expect text _DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED_ANDROID
        network on
        tap text _DIALOG_BUTTON_TRY_AGAIN
        expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS)"));
}

TEST_F(SignInTest, AProgressDialogThatWasCoveredStillGoes)
{
    settings::Merge({{"httpTimeoutSeconds", 600}});
    server.AddFault({"auth/google", "stall"});
    // The credits open on top of the progress dialog while the backend request hangs. Closing the
    // upper dialogs must then reveal DialogLogin, which shows that the covered one was removed
    // too.
    ASSERT_TRUE(Drive("tap BtnGooglePlus\n expect text _DIALOG_TITLE_SIGN_IN_GAME_SERVER\n open DialogCredit"));
    server.Heal();
    EXPECT_TRUE(Drive(R"(
        expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
        tap DialogConfirmation/BtnOK
        tap DialogCredit/Close
        expect dialog DialogLogin)"));
}

TEST_F(SignInTest, TheOtherPlatformsWatchdogPointsToTheSettingsUntilTheSignInReports)
{
    settings::Merge({{"httpTimeoutSeconds", 600}});
    server.AddFault({"game-services/sign-in", "stall"});
    // The Game Center button is not active on this platform, so the search includes inactive
    // objects and the test switches it on.
    World::FindAll<GameCenterSignIn>(true).at(0)->SetActive(true);
    ASSERT_TRUE(Drive("tap BtnGameCenter\n expect text _NOT_ENABLE_GAMECENTER_ON_DEVICE_SETTINGS"));
    server.Heal();
    // The wait after the success gives the watchdog time to fire again, and the login dialog must
    // still be in front.
    EXPECT_TRUE(
        Drive("expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS\n tap BtnOK\n wait 6\n expect dialog DialogLogin"));
}

TEST_F(SignInTest, ASilentSignInWorksOnlyBetweenAnInteractiveOneAndASignOut)
{
    const auto signInSilently = [] {
        standin::InstallSdks();
        // Left unset if the callback never runs, which then equals neither true nor false and
        // fails either expectation.
        std::optional<bool> outcome;
        ServicesManager::instance()->SignIn([&](bool success) { outcome = success; }, true);
        SettleRequests();
        return outcome;
    };
    ASSERT_TRUE(Drive(kSignIn));
    EXPECT_EQ(signInSilently(), true);
    ServicesManager::instance()->SignOut();
    EXPECT_EQ(signInSilently(), false);
}

TEST_F(SignInTest, AReportedScoreNeverLowersTheStoredOne)
{
    ASSERT_TRUE(Drive(kSignIn));
    std::vector<bool> outcomes;
    const auto report = [&](int score) {
        ServicesManager::ReportScore(score, [&](bool success) { outcomes.push_back(success); });
        SettleRequests();
    };
    // The 200 is accepted by the server, so it reports success, yet the stored 1500 stays. The 300
    // fails and must not change it either. Settling after each report keeps the outcomes in order.
    report(1500);
    report(200);
    server.AddFault({"game-services/report", "fail"});
    report(300);
    EXPECT_THAT(outcomes, testing::ElementsAre(true, true, false));
    EXPECT_EQ(ServicesManager::MyHighScore(), 1500);
}

} // namespace
} // namespace zarnok
