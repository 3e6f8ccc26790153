#pragma once

#include "platform/codec/Json.h"
#include "platform/net/Http.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/GameServices.h"

namespace zarnok::standin {

/// Game services kept on zarnok-server. The device's account is the setting "playerName", and "playerFriends" names
/// its friends, separated by commas. With an empty name every sign-in is refused.
class GameServicesStandIn final : public sdk::GameServices, private Tracked {
public:
    void Initialize(const Configuration& configuration) override;

    void Authenticate(bool silent, std::function<void(bool)> done) override;
    void GetAnotherServerAuthCode(bool reauthenticateIfNeeded, std::function<void(std::string)> done) override;
    void SignOut() override;
    std::optional<sdk::UserProfile> LocalUser() const override { return _user; }

    void ReportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> done) override;
    void LoadScores(const sdk::LeaderboardQuery& query, std::function<void(sdk::ScorePage)> done) override;
    void LoadMoreScores(const sdk::ScorePageToken& token, int rows, std::function<void(sdk::ScorePage)> done) override;
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(std::vector<sdk::UserProfile>)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

private:
    http::Request Post(std::string_view operation, const http::Fields& fields) const;
    /// `done` gets null unless the answer is a JSON object.
    void Ask(std::string_view operation, const http::Fields& fields, std::function<void(const Json&)> done);

    bool _mayIssueAuthCodes = false;
    std::optional<sdk::UserProfile> _user;
    std::string _session;
};

} // namespace zarnok::standin
