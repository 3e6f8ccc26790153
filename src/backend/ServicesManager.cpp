/*
 * Joins two sign-ins, the platform's and the backend's, and looks after the best score and the
 * leaderboard. An interactive sign-in first gets a platform user, then asks the platform for an
 * auth code and hands it to AccountManager for the backend. The two can be out of step, so
 * PlatformSignin looks at both before it acts. The best score is kept in the preferences and
 * exchanged with the platform, and sign-out removes it with the signed-in mark.
 */
#include "backend/ServicesManager.h"

#include "backend/AccountManager.h"
#include "backend/SignInDialogs.h"
#include "frame/GameManager.h"
#include "frame/device/ConnectionProbe.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <limits>

namespace zarnok {
namespace {

constexpr auto kSignedInOnceKey = "hasSignedInOnce";
constexpr auto hiScorePrefs = "hiScoreGG";
constexpr float kPingTimeout = 2;
constexpr float SIGN_IN_TIMEOUT = 8;

sdk::GameServices& Platform()
{
    return sdk::Get<sdk::GameServices>();
}

void LoadScores(sdk::LeaderboardStart start, int rows, bool isGlobal, sdk::LeaderboardTimeSpan timeSpan,
                ServicesManager::OnPage callback)
{
    const auto collection = isGlobal ? sdk::LeaderboardCollection::Public : sdk::LeaderboardCollection::Social;
    Platform().LoadScores({ServicesManager::GetLeaderboardID(), start, rows, collection, timeSpan},
                          std::move(callback));
}

} // namespace

// The platform is initialised before anything else here can use it. An automatic sign-in is left
// pending only if the preferences say that an earlier sign-in still holds.
void ServicesManager::Start()
{
    InitPlatformServices();
    hasSignedInBefore = SingleSignOn = prefs::GetBool(kSignedInOnceKey);
    CorvaneSDK::instance()->DownloadControllerMappingFromServer();
}

void ServicesManager::InitPlatformServices()
{
    Platform().Initialize({.requestServerAuthCode = true, .oauthScopes = {"openid", "email", "profile"}});
}

void ServicesManager::SignIn(OnResult callback, bool silence)
{
    Platform().Authenticate(silence, std::move(callback));
}

// Without a platform user, it starts the platform's sign-in, whose callback goes on to the
// backend. With a user and a valid token, it signs out. With a user but no valid token, only the
// backend's part is repeated. The button's callback is kept because sign-in ends after this
// returns; a call without one drops the earlier button's.
void ServicesManager::PlatformSignin(OnResult updateButtonStatus)
{
    _updateButtonStatusAction = std::move(updateButtonStatus);
    if (!IsUserSignIn()) {
        signin::ShowProgress("_DIALOG_SIGNING_IN");
        SignIn(Bind(this, &ServicesManager::PlatformSigninCallback));
    } else if (isAccessTokenValid()) {
        SignOut();
        UpdateButtonStatus(false);
    } else {
        SignInOmbrelServer();
    }
}

// A token from an earlier run would make `PlatformSignin` sign the player out, who has just asked to sign in.
void ServicesManager::SigninToContinue(const std::string& /*data*/)
{
    if (IsUserSignIn())
        SignInOmbrelServer();
    else
        PlatformSignin();
}

void ServicesManager::PlatformSigninCallback(bool success)
{
    // A platform user counts even when the callback reports failure. Otherwise the connection is
    // probed first, so that the message can tell a missing network from a refused sign-in.
    if (success || IsUserSignIn()) {
        signin::CloseGameCenterHint();
        SignInOmbrelServer();
    } else {
        StartRoutine(checkInternetConnection(SignInCheckConnection));
    }
}

void ServicesManager::SignInCheckConnection(bool isConnected)
{
    if (isConnected)
        signin::ShowOutcome("_DIALOG_TITLE_SIGN_IN_ERROR", "_DIALOG_CONTENT_SIGN_IN_ERROR_ANDROID");
    else
        signin::ShowOutcome("_DIALOG_TITLE_NO_INTERNET", "_DIALOG_CONTENT_NO_INTERNET");
}

// The score request and the auth code request run side by side; the sign-in does not wait for the
// score.
void ServicesManager::SignInOmbrelServer()
{
    GetMyScore();
    signin::ShowProgress("_DIALOG_TITLE_SIGN_IN_GAME_SERVER");
    Platform().GetAnotherServerAuthCode(true, sdk::OnMainThread(this, &ServicesManager::OnAuthCodeReturned));
}

void ServicesManager::PlayServerAuthenicateCallBack(int statusCode, const std::string& authCode)
{
    // A status of 0 or below passes the code on, while 1 passes an empty one. AccountManager is
    // called in both cases, so the attempt does not end here in silence.
    AccountManager::instance()->LoginGooglePlay(statusCode <= 0 ? authCode : "");
}

// The score is deleted so that the next player does not inherit it. This comes before
// SetSignInStatus, whose save then covers the deletion as well.
void ServicesManager::SignOut()
{
    Platform().SignOut();
    prefs::DeleteKey(hiScorePrefs);
    SetSignInStatus(false);
    AccountManager::instance()->SignOutOmbrel();
}

void ServicesManager::SetSignInStatus(bool isSignedIn)
{
    hasSignedInBefore = isSignedIn;
    prefs::SetBool(kSignedInOnceKey, isSignedIn);
    prefs::Save();
}

void ServicesManager::UpdateButtonStatus(bool isSignedIn) const
{
    if (_updateButtonStatusAction)
        _updateButtonStatusAction(isSignedIn);
}

std::optional<sdk::UserProfile> ServicesManager::LocalUser()
{
    return Platform().LocalUser();
}

// Judges by the clock lead already known and answers at once; the overload with a callback asks
// the server for its time when it is online.
bool ServicesManager::isAccessTokenValid()
{
    return CorvaneSDK::instance()->isAccessTokenValid();
}

void ServicesManager::isAccessTokenValid(OnResult cbresult)
{
    CorvaneSDK::instance()->isAccessTokenValid(std::move(cbresult));
}

void ServicesManager::ShowRequiredSignIn()
{
    // A sign-in that cannot be stored is told as failed, so none is offered that must fail.
    if (const int error = files::DataFolderWriteError())
        return signin::ShowNotStored("_DIALOG_TITLE_SIGN_IN_REQUIRED", error);
    GameManager::CreateYesNoDialog("", LoadKey("_DIALOG_TITLE_SIGN_IN_REQUIRED"),
                                   LoadKey("_DIALOG_CONTENT_SIGN_IN_REQUIRED_ANDROID"),
                                   LoadKey("_DIALOG_BUTTON_SIGN_IN"), LoadKey("_DIALOG_BUTTON_CANCEL"),
                                   Bind(this, &ServicesManager::SigninToContinue));
}

DialogConfirmation* ServicesManager::showConnectionError(std::function<void(const std::string&)> action)
{
    return GameManager::CreateConfirmationDialog("", LoadKey("_DIALOG_TITLE_NO_INTERNET"),
                                                 LoadKey("_DIALOG_CONTENT_NO_INTERNET"), std::move(action));
}

// The callback is taken by value because the coroutine needs it after the wait, when the caller's
// copy may be gone. It is called unchecked, so it must not be empty.
Routine ServicesManager::checkInternetConnection(OnResult action)
{
    action(co_await probe::AnyAnswers(probe::GlobalDns(), kPingTimeout));
}

Routine ServicesManager::CheckForAuthenticateResult()
{
    // The platform may have signed the player in during the wait without any callback, so the user
    // is looked up afresh before an error is shown.
    co_await Seconds(SIGN_IN_TIMEOUT);
    if (!IsUserSignIn())
        signin::ShowOutcome("_DIALOG_TITLE_SIGN_IN_ERROR", "_DIALOG_CONTENT_SIGN_IN_REQUIRED_IOS");
}

void ServicesManager::checkCallbackFromGameCenter()
{
    GameManager::CreateEnableGameCenterDialog(true);
}

int ServicesManager::MyHighScore()
{
    return prefs::GetInt(hiScorePrefs);
}

void ServicesManager::SetMyHighScore(int score)
{
    prefs::SetInt(hiScorePrefs, score);
}

// With a best of 80, a score of 50 leaves 80 stored, yet 50 is sent. An empty callback is replaced
// by one that does nothing, so the platform gets one it can call.
void ServicesManager::ReportScore(int score, OnResult callback)
{
    // A lower score still goes out: it may be the best of its day or week.
    SetMyHighScore(std::max(score, MyHighScore()));
    Platform().ReportScore(GetLeaderboardID(), score, callback ? std::move(callback) : [](bool) {});
}

void ServicesManager::GetMyScore()
{
    LoadUserLeaderBoardData(true, sdk::LeaderboardTimeSpan::AllTime, UpdateMyScore);
}

void ServicesManager::UpdateMyScore(const sdk::ScorePage& page)
{
    // An answer that outlasts a sign-out must not bring the last player's score back.
    if (!IsUserSignIn() || !page.playerScore || page.playerScore->value <= MyHighScore())
        return;
    // The platform's score has 64 bits and the stored one is an int: 3,000,000,000 is capped at
    // 2,147,483,647 where a bare cast would turn it negative. Going through ReportScore stores the
    // score and also sends it to the platform again.
    ReportScore(static_cast<int>(std::min<std::int64_t>(page.playerScore->value, std::numeric_limits<int>::max())));
}

void ServicesManager::LoadLeaderBoardData(bool isGlobal, sdk::LeaderboardTimeSpan timeSpan, OnPage callback)
{
    LoadScores(sdk::LeaderboardStart::TopScores, mNumRow, isGlobal, timeSpan, std::move(callback));
}

// One row centred on the player is the player's own, which is all that GetMyScore needs.
void ServicesManager::LoadUserLeaderBoardData(bool isGlobal, sdk::LeaderboardTimeSpan timeSpan, OnPage callback)
{
    LoadScores(sdk::LeaderboardStart::PlayerCentered, 1, isGlobal, timeSpan, std::move(callback));
}

// Only the token says which list goes on, so it has to come from a page loaded earlier.
void ServicesManager::LoadMoreLeaderBoardData(const sdk::ScorePageToken& token, OnPage callback)
{
    Platform().LoadMoreScores(token, mNumRow, std::move(callback));
}

void ServicesManager::LoadUsersFromIDs(const std::vector<std::string>& ids,
                                       std::function<void(std::vector<sdk::UserProfile>)> callback)
{
    Platform().LoadUsers(ids, std::move(callback));
}

// Does nothing without a platform user; a caller that wants a sign-in offered must do that itself.
void ServicesManager::ShowLeaderboardUI()
{
    if (IsUserSignIn())
        Platform().ShowLeaderboard(GetLeaderboardID());
}

} // namespace zarnok
