/*
 * Loads and shows a leaderboard for the chosen tabs, along with the player's own row. Each change
 * of tab makes a new `Listing` and sends two requests, one for the player and one for the first
 * page; their answers pass through `LoadNames` before they become rows. `Update` watches the
 * scroll position to ask for further pages and locks the buttons while an answer is awaited. The
 * callbacks use `_listing` without a test, which holds because its guard drops them once it is
 * replaced.
 */
#include "backend/leaderboard/DialogLeaderBoards.h"

#include "backend/ServicesManager.h"
#include "frame/localization/MyLocalizationManager.h"

namespace zarnok {
namespace {

constexpr float TIME_OUT_LOADING = 10;
constexpr float kNextPageDelay = 1.5f;
constexpr float kEndOfList = 0.001f;

} // namespace

void DialogLeaderBoards::OnOpen(const std::string& data)
{
    BaseGameDialog::OnOpen(data);
    if (!ServicesManager::IsUserSignIn())
        return OnCloseClicked("");
    OnTabClick(_isGlobal, _timeSpanType);
}

void DialogLeaderBoards::OnTabClick(bool isGlobal, TimeSpan timeSpan)
{
    _timeoutLoading = TIME_OUT_LOADING;
    _list->SetVerticalPosition(1);
    // On the first opening the tabs already match the defaults, so the missing listing is what
    // lets the load go ahead. Later, a click on the open tab only scrolls to the top.
    if (_listing && isGlobal == _isGlobal && timeSpan == _timeSpanType)
        return;
    _isGlobal = isGlobal;
    _timeSpanType = timeSpan;
    UpdateUI();
    LoadLeaderBoard();
}

void DialogLeaderBoards::LoadLeaderBoard()
{
    // Replacing the listing comes first: it cuts off answers still under way for the old tabs
    // before the rows are cleared.
    _listing = std::make_unique<Listing>();
    for (const auto& row : _list->content->Children())
        row->Destroy();
    _notice->SetText({});
    _myInfo->SetActive(false);
    ServicesManager::LoadUserLeaderBoardData(
        _isGlobal, _timeSpanType,
        _listing->Guard(std::bind_front(&DialogLeaderBoards::OnLoadPlayerScoreDataCallback, this)));
    ServicesManager::LoadLeaderBoardData(
        _isGlobal, _timeSpanType, _listing->Guard(std::bind_front(&DialogLeaderBoards::LoadScoresCallback, this)));
}

void DialogLeaderBoards::OnLoadPlayerScoreDataCallback(const sdk::ScorePage& page)
{
    const auto own = page.playerScore ? std::vector{*page.playerScore} : std::vector<sdk::ScoreEntry>();
    LoadNames(*_listing, own, std::bind_front(&DialogLeaderBoards::ShowUserContents, this));
}

void DialogLeaderBoards::ShowUserContents(const std::optional<std::vector<NamedScore>>& rows)
{
    // Without a score or a profile the row still appears, with the local user's name and with
    // dashes for the zero rank and score.
    NamedScore me = rows && rows->size() == 1 ? rows->front() : NamedScore{};
    if (me.name.empty())
        me.name = ServicesManager::LocalUser().value_or(sdk::UserProfile{}).userName;
    me.isMine = true;
    _myInfo->SetInfo(me);
    _myInfo->SetActive(true);
    _listing->isPlayerLeaderBoardLoaded = true;
}

void DialogLeaderBoards::LoadScoresCallback(const sdk::ScorePage& page)
{
    LoadNames(*_listing, page.scores, std::bind_front(&DialogLeaderBoards::ShowContents, this, page));
}

void DialogLeaderBoards::ShowContents(const sdk::ScorePage& page, const std::optional<std::vector<NamedScore>>& rows)
{
    _listing->isLeaderBoardLoaded = true;
    if (!rows || rows->empty()) {
        // A further page that fails or is empty leaves the rows already shown and brings up no
        // notice.
        if (!_listing->hasRows)
            _notice->SetText(LoadKey(rows && page.valid ? "_LEADERBOARD_EMPTY" : "_LEADERBOARD_UNAVAILABLE"));
        return;
    }

    _listing->hasRows = true;
    for (const NamedScore& row : *rows)
        AddPlayerToLeaderBoard(row);
    // A page shorter than `mNumRow` is taken as the last, so no token is stored and scrolling asks
    // for nothing more.
    if (rows->size() >= ServicesManager::mNumRow)
        CallAfter(kNextPageDelay, _listing->Guard([this, next = page.nextPage] { _listing->nextPage = next; }));
}

void DialogLeaderBoards::AddPlayerToLeaderBoard(const NamedScore& entry)
{
    ScoreRow::Create<PlayerLeaderboards>(*_list->content).SetInfo(entry);
}

void DialogLeaderBoards::FakeInit()
{
    for (int rank = 1; rank <= 2 * ServicesManager::mNumRow; ++rank)
        AddPlayerToLeaderBoard({.score = {.rank = rank, .value = 100}, .name = "userName"});
}

void DialogLeaderBoards::Update()
{
    BaseGameDialog::Update();
    if (!_listing)
        return;
    // The position runs from 1 at the top to 0 at the bottom. Taking the token out of `nextPage`
    // keeps the next frame from sending the same request again.
    if (_listing->nextPage && _list->NormalizedPosition().y <= kEndOfList) {
        _listing->isLeaderBoardLoaded = false;
        ServicesManager::LoadMoreLeaderBoardData(
            *std::exchange(_listing->nextPage, std::nullopt),
            _listing->Guard(std::bind_front(&DialogLeaderBoards::LoadScoresCallback, this)));
    }

    const bool isLoading = !_listing->isLeaderBoardLoaded || !_listing->isPlayerLeaderBoardLoaded;
    // When the time is up the buttons work again, but an answer that comes later is still shown.
    if (isLoading)
        _timeoutLoading -= Clock::DeltaTime();
    const bool isWaiting = isLoading && _timeoutLoading > 0;
    _obIconLoading->SetActive(isWaiting);
    for (ui::Button* button : {_btnGlobals, _btnFriends, _btnDone, _btnGoToTop})
        button->interactable = !isWaiting;
    for (const auto& tab : _timeTabs)
        tab->interactable = !isWaiting;
}

Routine DialogLeaderBoards::GoToTop()
{
    co_await Seconds(0.01f);
    // The step doubles each time: from the bottom the list moves to 0.01, 0.03, 0.07, 0.15, 0.31
    // and 0.63, and the seventh step passes 1 and ends the loop.
    float step = 0.01f;
    while (_list->NormalizedPosition().y < 1) {
        _list->SetVerticalPosition(_list->NormalizedPosition().y + step);
        step *= 2;
        co_await Seconds(0.05f);
    }
}

} // namespace zarnok
