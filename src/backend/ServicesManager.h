#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "platform/sdk/GameServices.h"

#include <functional>
#include <string>
#include <vector>

namespace zarnok {

class DialogConfirmation;

/// The app's one door to the platform's game services: signing in and out, the best score and the leaderboard.
/// It outlives its callers, so a caller that can disappear passes callbacks made with `Guard` or `Bind`.
class ServicesManager final : public CorvaneMonoSingleton<ServicesManager> {
public:
    using OnResult = std::function<void(bool)>;
    using OnPage = std::function<void(sdk::ScorePage)>;

    /// The rows of one leaderboard page.
    static constexpr int mNumRow = 20;

    /// The main menu's automatic sign-in is under way.
    bool isSigningServer = false;
    /// A backend sign-in has succeeded on this device, with no sign-out since.
    bool hasSignedInBefore = false;
    /// The one automatic sign-in of this run is still to come.
    bool SingleSignOn = false;

    /// The platform's own sign-in, without the backend's.
    void SignIn(OnResult callback, bool silence = false);
    /// What a sign-in button does: signs out, or signs in to whatever is still missing.
    void PlatformSignin(OnResult updateButtonStatus = {});
    /// Signs in to the backend with a fresh auth code.
    void SignInOmbrelServer();
    void SelfSignInCallBack(bool /*success*/) { SignInOmbrelServer(); }
    /// A `statusCode` above 0 means that the platform gave no code.
    static void PlayServerAuthenicateCallBack(int statusCode, const std::string& authCode);
    void SignOut();
    void SetSignInStatus(bool isSignedIn);
    /// Tells the button that started the last interactive sign-in how it stands.
    void UpdateButtonStatus(bool isSignedIn) const;

    /// With the platform; see `AccountManager::IsAuthenticated` for the backend.
    static bool IsUserSignIn() { return LocalUser().has_value(); }
    static std::optional<sdk::UserProfile> LocalUser();
    static bool isAccessTokenValid();
    static void isAccessTokenValid(OnResult cbresult);

    void ShowRequiredSignIn();
    /// Null when no dialog can open now.
    static DialogConfirmation* showConnectionError(std::function<void(const std::string&)> action = {});
    /// Answers within two seconds.
    static Routine checkInternetConnection(OnResult action);

    // For the other platform, whose sign-in may never answer.
    static Routine CheckForAuthenticateResult();
    static void checkCallbackFromGameCenter();

    static std::string GetLeaderboardID() { return "zarnok2-high-score"; }
    /// The best score that this device knows of.
    static int MyHighScore();
    static void SetMyHighScore(int score);
    static void ReportScore(int score, OnResult callback = {});
    /// Takes over the platform's score if it is the higher one.
    static void GetMyScore();
    /// The first page of top scores.
    static void LoadLeaderBoardData(bool isGlobal, sdk::LeaderboardTimeSpan timeSpan, OnPage callback);
    /// The player's own row.
    static void LoadUserLeaderBoardData(bool isGlobal, sdk::LeaderboardTimeSpan timeSpan, OnPage callback);
    static void LoadMoreLeaderBoardData(const sdk::ScorePageToken& token, OnPage callback);
    static void LoadUsersFromIDs(const std::vector<std::string>& ids,
                                 std::function<void(std::vector<sdk::UserProfile>)> callback);
    static void ShowLeaderboardUI();

private:
    void Start() override;

    static void InitPlatformServices();
    void PlatformSigninCallback(bool success);
    static void SignInCheckConnection(bool isConnected);
    void OnAuthCodeReturned(const std::string& authCode) { PlayServerAuthenicateCallBack(0, authCode); }
    void SigninToContinue(const std::string& data);
    static void UpdateMyScore(const sdk::ScorePage& page);

    OnResult _updateButtonStatusAction;
};

} // namespace zarnok
