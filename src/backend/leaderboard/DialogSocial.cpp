/*
 * Switches a simple leaderboard between everyone and friends. A tab turns itself on and calls
 * `LoadLeaderBoard`, which turns the other tab off, clears the rows and asks for the first page;
 * names are then looked up and rows added.
 */
#include "backend/leaderboard/DialogSocial.h"

#include "backend/ServicesManager.h"
#include "frame/theme/Theme.h"

namespace zarnok {

void TapButtonController::Init(bool active, std::function<void()> callback)
{
    _showLeaderboardAction = std::move(callback);
    SetIsActive(active);
}

void TapButtonController::OnTapClicked()
{
    // A click on the tab that is already on must not load the list again.
    if (_isActive)
        return;
    SetIsActive(true);
    if (_showLeaderboardAction)
        _showLeaderboardAction();
}

void TapButtonController::SetIsActive(bool active)
{
    _isActive = active;
    background->sprite = theme::ButtonSprite(active ? theme::ButtonStyle::Primary : theme::ButtonStyle::Plain);
}

void DialogSocial::OnOpen(const std::string& data)
{
    BaseGameDialog::OnOpen(data);
    if (!ServicesManager::IsUserSignIn())
        return;
    // `Init` only sets the state and stores the callback, so the first load is started separately
    // below.
    _globalTap->Init(true, Bind(this, &DialogSocial::LoadLeaderBoard, true));
    _friendTap->Init(false, Bind(this, &DialogSocial::LoadLeaderBoard, false));
    LoadLeaderBoard(true);
}

void DialogSocial::LoadLeaderBoard(bool isGlobal)
{
    (isGlobal ? _friendTap : _globalTap)->DeActiveTap();
    for (const auto& row : _content->Children())
        row->Destroy();
    const auto onPage = [this](const sdk::ScorePage& page) {
        LoadNames(*_request, page.scores, std::bind_front(&DialogSocial::ShowContents, this));
    };
    // `emplace` destroys the previous `Tracked`, so answers to the earlier request are dropped.
    ServicesManager::LoadLeaderBoardData(isGlobal, sdk::LeaderboardTimeSpan::AllTime, _request.emplace().Guard(onPage));
}

void DialogSocial::ShowContents(const std::optional<std::vector<NamedScore>>& rows)
{
    if (!rows)
        return;
    for (const NamedScore& row : *rows)
        ScoreRow::Create<LeaderboardUserController>(*_content).Init(row);
}

} // namespace zarnok
