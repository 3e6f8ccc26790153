#pragma once

#include "backend/leaderboard/ScoreRows.h"
#include "frame/scenes/BaseGameDialog.h"
#include "platform/ui/ScrollView.h"

#include <array>

namespace zarnok {

/// The leaderboard: everyone or friends, over a day, a week or all time. Further pages load as the list is scrolled.
class DialogLeaderBoards final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    /// Closes again at once unless the player is signed in to the game services.
    void OnOpen(const std::string& data) override;
    /// Adds placeholder rows, for trying out the layout.
    void FakeInit();

private:
    using TimeSpan = sdk::LeaderboardTimeSpan;

    /// What has been loaded for the open tabs. Answers belong to it, so a late one never lands under other tabs.
    struct Listing : Tracked {
        bool isLeaderBoardLoaded = false;
        bool isPlayerLeaderBoardLoaded = false;
        bool hasRows = false;
        /// Set a moment after a page is shown, so that one swipe does not load several.
        std::optional<sdk::ScorePageToken> nextPage;
    };

    void Update() override;

    void OnGlobalsClick() { OnTabClick(true, _timeSpanType); }
    void OnFriendClick() { OnTabClick(false, _timeSpanType); }
    void OnTodayClick() { OnTabClick(_isGlobal, TimeSpan::Daily); }
    void OnThisWeekClick() { OnTabClick(_isGlobal, TimeSpan::Weekly); }
    void OnAllTimesClick() { OnTabClick(_isGlobal, TimeSpan::AllTime); }
    void OnTabClick(bool isGlobal, TimeSpan timeSpan);
    void OnGoToTopRankClick() { StartRoutine(GoToTop()); }
    Routine GoToTop();

    void UpdateUI();
    void LoadLeaderBoard();
    void OnLoadPlayerScoreDataCallback(const sdk::ScorePage& page);
    void ShowUserContents(const std::optional<std::vector<NamedScore>>& rows);
    void LoadScoresCallback(const sdk::ScorePage& page);
    void ShowContents(const sdk::ScorePage& page, const std::optional<std::vector<NamedScore>>& rows);
    void AddPlayerToLeaderBoard(const NamedScore& entry);

    Ref<ui::Button> _btnGlobals;
    Ref<ui::Button> _btnFriends;
    /// By `TimeSpan`.
    std::array<Ref<ui::Button>, 3> _timeTabs;
    Ref<ui::Button> _btnDone;
    Ref<ui::Button> _btnGoToTop;
    Ref<ui::ScrollView> _list;
    Ref<Object> _obIconLoading;
    /// Says why the list is empty.
    Ref<ui::Text> _notice;
    Ref<PlayerLeaderboards> _myInfo;

    bool _isGlobal = true;
    TimeSpan _timeSpanType = TimeSpan::Daily;
    std::unique_ptr<Listing> _listing;
    float _timeoutLoading = 0;
};

} // namespace zarnok
