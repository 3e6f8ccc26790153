#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarnok::sdk {

enum class LeaderboardStart { TopScores, PlayerCentered };
enum class LeaderboardCollection { Public, Social };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

struct LeaderboardQuery {
    std::string leaderboardId;
    LeaderboardStart start = LeaderboardStart::TopScores;
    int rows = 1;
    LeaderboardCollection collection = LeaderboardCollection::Public;
    LeaderboardTimeSpan timeSpan = LeaderboardTimeSpan::AllTime;
};

/// Names a page of scores; only the game services know what `position` means.
struct ScorePageToken {
    LeaderboardQuery query;
    std::string position;
};

struct ScoreEntry {
    int rank = 0;
    std::int64_t value = 0;
    std::string playerId;
};

struct ScorePage {
    /// False when the page could not be loaded, as opposed to being empty.
    bool valid = false;
    std::optional<ScoreEntry> playerScore;
    std::vector<ScoreEntry> scores;
    std::optional<ScorePageToken> nextPage;
};

struct UserProfile {
    std::string id;
    std::string userName;
};

/// The platform's player accounts and leaderboards. Called on the main thread, where the answers come too unless noted.
/// Every callback is called once, whatever happens.
class GameServices {
public:
    struct Configuration {
        bool requestServerAuthCode = false;
        std::vector<std::string> oauthScopes;
    };

    virtual ~GameServices() = default;

    virtual void Initialize(const Configuration& configuration) = 0;

    /// A silent attempt succeeds only for a user who has signed in on this device before and not signed out since.
    virtual void Authenticate(bool silent, std::function<void(bool)> done) = 0;
    /// May answer on any thread. The code is empty when none could be had.
    virtual void GetAnotherServerAuthCode(bool reauthenticateIfNeeded, std::function<void(std::string)> done) = 0;
    virtual void SignOut() = 0;
    /// Nothing while nobody is signed in.
    virtual std::optional<UserProfile> LocalUser() const = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> done) = 0;
    virtual void LoadScores(const LeaderboardQuery& query, std::function<void(ScorePage)> done) = 0;
    virtual void LoadMoreScores(const ScorePageToken& token, int rows, std::function<void(ScorePage)> done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<UserProfile>)> done) = 0;
    /// The platform's own leaderboard screen.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

} // namespace zarnok::sdk
