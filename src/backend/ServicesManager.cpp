#include "backend/ServicesManager.h"

#include "backend/AccountManager.h"
#include "frame/device/ConnectionProbe.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <limits>

namespace zarnok {
namespace {

constexpr auto kSignedInOnceKey = "hasSignedInOnce";
constexpr auto hiScorePrefs = "hiScoreGG";
constexpr float kPingTimeout = 2;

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

void ServicesManager::PlatformSignin(OnResult updateButtonStatus)
{
    _updateButtonStatusAction = std::move(updateButtonStatus);
    if (!IsUserSignIn()) {
        // TODO(#6): the dialogs of the sign-in.
        SignIn(Bind(this, &ServicesManager::PlatformSigninCallback));
    } else if (isAccessTokenValid()) {
        SignOut();
        UpdateButtonStatus(false);
    } else {
        SignInOmbrelServer();
    }
}

void ServicesManager::PlatformSigninCallback(bool success)
{
    if (success || IsUserSignIn())
        SignInOmbrelServer();
}

void ServicesManager::SignInOmbrelServer()
{
    GetMyScore();
    Platform().GetAnotherServerAuthCode(true, sdk::OnMainThread(this, &ServicesManager::OnAuthCodeReturned));
}

void ServicesManager::OnAuthCodeReturned(const std::string& authCode)
{
    AccountManager::instance()->LoginGooglePlay(authCode);
}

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
    // TODO(#6): the dialog.
}

DialogConfirmation* ServicesManager::showConnectionError(std::function<void()>)
{
    return nullptr; // TODO(#6): the dialog.
}

Routine ServicesManager::checkInternetConnection(OnResult action)
{
    action(co_await probe::AnyAnswers(probe::GlobalDns(), kPingTimeout));
}

int ServicesManager::MyHighScore()
{
    return prefs::GetInt(hiScorePrefs);
}

void ServicesManager::SetMyHighScore(int score)
{
    prefs::SetInt(hiScorePrefs, score);
}

void ServicesManager::ReportScore(int score, OnResult callback)
{
    // A lower score still goes out: it may be the best of its day or week.
    SetMyHighScore(std::max(score, MyHighScore()));
    Platform().ReportScore(GetLeaderboardID(), score, callback ? std::move(callback) : [](bool) {});
}

void ServicesManager::GetMyScore()
{
    LoadUserLeaderBoardData(true, sdk::LeaderboardTimeSpan::AllTime, [](const sdk::ScorePage& page) {
        if (page.playerScore && page.playerScore->value > MyHighScore() && IsUserSignIn())
            ReportScore(
                static_cast<int>(std::min<std::int64_t>(page.playerScore->value, std::numeric_limits<int>::max())));
    });
}

void ServicesManager::LoadLeaderBoardData(bool isGlobal, sdk::LeaderboardTimeSpan timeSpan, OnPage callback)
{
    LoadScores(sdk::LeaderboardStart::TopScores, mNumRow, isGlobal, timeSpan, std::move(callback));
}

void ServicesManager::LoadUserLeaderBoardData(bool isGlobal, sdk::LeaderboardTimeSpan timeSpan, OnPage callback)
{
    LoadScores(sdk::LeaderboardStart::PlayerCentered, 1, isGlobal, timeSpan, std::move(callback));
}

void ServicesManager::LoadMoreLeaderBoardData(const sdk::ScorePageToken& token, OnPage callback)
{
    Platform().LoadMoreScores(token, mNumRow, std::move(callback));
}

void ServicesManager::LoadUsersFromIDs(const std::vector<std::string>& ids,
                                       std::function<void(std::vector<sdk::UserProfile>)> callback)
{
    Platform().LoadUsers(ids, std::move(callback));
}

void ServicesManager::ShowLeaderboardUI()
{
    if (IsUserSignIn())
        Platform().ShowLeaderboard(GetLeaderboardID());
}

} // namespace zarnok
