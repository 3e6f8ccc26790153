/*
 * Joins scores with player names and draws them as rows for both leaderboards. `LoadNames` asks
 * the services for the profiles behind a page of scores and hands the joined list to its callback.
 * The two row types share the layout from `ScoreRow::Build` and differ in how they fill it and
 * mark the player's own entry.
 */
#include "backend/leaderboard/ScoreRows.h"

#include "backend/ServicesManager.h"
#include "frame/theme/Theme.h"

#include <algorithm>

namespace zarnok {
namespace {

constexpr float kRowHeight = 50;
constexpr float kRankWidth = 72;
constexpr float kScoreWidth = 170;
constexpr Color kOwnRowColor{1, 0.92156863f, 0.015686275f, 1};
constexpr std::array kPlaceColors{theme::kGold, Color::Hex(0xC9D1E4), Color::Hex(0xE08E4A)};

// The result follows the order of the profiles, not that of the scores. A profile without a score
// is skipped, as is a score without a profile.
std::vector<NamedScore> Join(const std::vector<sdk::ScoreEntry>& scores, const std::vector<sdk::UserProfile>& profiles)
{
    const auto me = ServicesManager::LocalUser();
    std::vector<NamedScore> named;
    for (const sdk::UserProfile& profile : profiles)
        if (const auto score = std::ranges::find(scores, profile.id, &sdk::ScoreEntry::playerId); score != scores.end())
            named.push_back({*score, profile.userName, me && me->id == profile.id});
    return named;
}

} // namespace

void LoadNames(const Tracked& owner, const std::vector<sdk::ScoreEntry>& scores,
               std::function<void(std::optional<std::vector<NamedScore>>)> done)
{
    // With no scores there is nothing to look up, so `done` runs before this function returns.
    // Callers must have their state ready by then.
    if (scores.empty())
        return done(std::vector<NamedScore>());
    std::vector<std::string> ids;
    ids.reserve(scores.size());
    for (const sdk::ScoreEntry& score : scores)
        ids.push_back(score.playerId);
    // The scores and the callback are copied because the answer may outlive the caller's
    // arguments. No profiles at all for a page that has scores counts as a failed lookup.
    ServicesManager::LoadUsersFromIDs(ids, owner.Guard([scores, done](const std::vector<sdk::UserProfile>& profiles) {
        done(profiles.empty() ? std::nullopt : std::optional(Join(scores, profiles)));
    }));
}

void ScoreRow::Build()
{
    raycastTarget = false;
    const auto ui = ui::Builder(*this).Height(kRowHeight).Row(theme::kGap, Insets::Of(theme::kGap, 0));
    ui.Add<ui::Image>(theme::Shape("plate").Sliced(theme::kGap), theme::kRaised);

    textRank = &theme::Label(ui, "Rank", theme::TextStyle::Button);
    ui::Builder(*textRank).Width(kRankWidth);
    textName = &theme::Label(ui, "Name");
    textName->alignment = ui::TextAnchor::MiddleLeft;
    textName->minScale = 0.9f;
    textName->ellipsis = true;
    ui::Builder(*textName).Grow();
    textScore = &theme::Label(ui, "Score", theme::TextStyle::Button);
    textScore->alignment = ui::TextAnchor::MiddleRight;
    ui::Builder(*textScore).Width(kScoreWidth);
    for (ui::Text* text : Texts())
        text->wrap = false;
}

void PlayerLeaderboards::SetInfo(const NamedScore& entry)
{
    textRank->SetText(entry.score.rank == 0 ? "---" : std::to_string(entry.score.rank));
    textName->SetText(entry.name);
    textScore->SetText(entry.score.value == 0 ? "-----" : std::to_string(entry.score.value));
    if (entry.isMine)
        for (ui::Text* text : Texts())
            text->color = kOwnRowColor;
}

void LeaderboardUserController::Init(const NamedScore& entry)
{
    const int rank = entry.score.rank;
    object().name = std::to_string(rank);
    textRank->SetText(object().name);
    textName->SetText(entry.name);
    textScore->SetText(std::to_string(entry.score.value));
    // The player's own row keeps the usual rank colour even in the first three places.
    if (entry.isMine) {
        for (ui::Text* text : Texts())
            text->shadow = theme::kMagenta;
    } else if (rank >= 1 && rank <= std::ssize(kPlaceColors)) {
        // Ranks start at 1 and the array at 0: rank 1 takes gold and rank 3 the last colour, while
        // rank 4 keeps the default.
        textRank->color = kPlaceColors[rank - 1];
    }
}

} // namespace zarnok
