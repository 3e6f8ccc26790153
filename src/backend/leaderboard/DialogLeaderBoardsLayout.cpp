/*
 * Builds the widgets of the leaderboard dialog and dresses its tabs. A narrow column on the left
 * holds the tabs and the Done button; the board beside it holds the list and, below a rule, the
 * player's own row. `Build` fills the references that the loading code uses without testing them,
 * so it has to run before the dialog is opened. `UpdateUI` then derives the look of all five tabs
 * from `_isGlobal` and `_timeSpanType`.
 */
#include "backend/leaderboard/DialogLeaderBoards.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {
namespace {

constexpr float kTabsWidth = 280;
constexpr float kBoardHeight = 500;
constexpr Color kInactiveTimeLabel{0.09019608f, 0.3372549f, 1, 1};
constexpr Vec2 kInactiveTimeScale{0.9f, 0.9f};

void DressCollectionTab(ui::Button& tab, bool isChosen)
{
    tab.background->sprite = theme::ButtonSprite(isChosen ? theme::ButtonStyle::Primary : theme::ButtonStyle::Plain);
}

// Sets each property for both states, because the same button is dressed again whenever the choice
// moves. A property set only for the chosen tab would stay behind on it afterwards.
void DressTimeTab(ui::Button& tab, bool isChosen)
{
    tab.background->sprite = theme::ButtonSprite(isChosen ? theme::ButtonStyle::Blue : theme::ButtonStyle::Pale);
    tab.label->shadow = theme::kNight.WithAlpha(isChosen ? 0.6f : 0);
    tab.label->color = isChosen ? Color() : kInactiveTimeLabel;
    tab.object().transform.scale = tab.label->object().transform.scale = isChosen ? Vec2{1, 1} : kInactiveTimeScale;
}

} // namespace

void DialogLeaderBoards::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header("_MENU_LEADERBOARD");
    const auto columns = panel.Body().Child("Columns").Height(kBoardHeight).Row(theme::kGap);

    const auto tabs = columns.Child("Tabs").Width(kTabsWidth).Column(theme::kSmallGap);
    // Neither collection tab is marked as chosen here; that happens in `UpdateUI`, which the first
    // `OnTabClick` calls.
    _btnGlobals = &theme::Button(tabs, "BtnGlobal", "_LEADERBOARD_GLOBAL", theme::ButtonStyle::Plain, "globe")
                       .OnClick(this, &DialogLeaderBoards::OnGlobalsClick);
    _btnFriends = &theme::Button(tabs, "BtnFriends", "_LEADERBOARD_FRIENDS", theme::ButtonStyle::Plain, "people")
                       .OnClick(this, &DialogLeaderBoards::OnFriendClick);
    theme::Spacer(tabs);
    const auto timeTab = [&](std::string name, std::string_view key, void (DialogLeaderBoards::*onClick)()) {
        return &theme::Button(tabs, std::move(name), key).OnClick(this, onClick);
    };
    // The order must follow the values of `TimeSpan`, since `UpdateUI` compares the position in
    // this array with the enum value. Swapping two entries would highlight the wrong tab.
    _timeTabs = {timeTab("BtnToday", "_LEADERBOARD_TODAY", &DialogLeaderBoards::OnTodayClick),
                 timeTab("BtnThisWeek", "_LEADERBOARD_THIS_WEEK", &DialogLeaderBoards::OnThisWeekClick),
                 timeTab("BtnAllTime", "_LEADERBOARD_ALL_TIME", &DialogLeaderBoards::OnAllTimesClick)};
    theme::Spacer(tabs);
    _btnDone = &theme::Button(tabs, "BtnDone", "_DIALOG_BUTTON_DONE")
                    .OnClick(this, &DialogLeaderBoards::OnDoneClicked, std::string());

    const auto board = columns.Child("Board").Grow().Column(theme::kSmallGap);
    // The list, the notice and the spinner share this area and lie over one another, so the notice
    // appears where the rows would be.
    const auto listArea = board.Child("ListArea").Grow();
    _list = &theme::ScrollList(listArea, "List");
    ui::Builder(*_list).Stretch();
    _notice = &theme::Label(listArea, "Notice");
    _notice->color = theme::kDimText;
    ui::Builder(*_notice).Stretch(Insets::All(theme::kMargin));
    _obIconLoading = theme::Spinner(listArea).Hidden();

    theme::Rule(board);
    const auto own = board.Child("Own").Row(theme::kSmallGap, Insets::Of(theme::kGap, 0)).Aligned(ui::Align::End);
    // The own row is of the same type as those in the list, so ranks and scores look alike in
    // both. It stays hidden until `ShowUserContents` has filled it.
    _myInfo = &ScoreRow::Create<PlayerLeaderboards>(own, "MyInfo");
    // This row stands outside the list, so giving it the focus would scroll nothing.
    _myInfo->navigation.mode = ui::Navigation::Mode::None;
    ui::Builder(*_myInfo).Grow().Hidden();
    _btnGoToTop =
        &theme::IconButton(own, "BtnGoToTop", theme::IconSprite("top"), theme::ButtonStyle::Plain, theme::kRowHeight)
             .OnClick(this, &DialogLeaderBoards::OnGoToTopRankClick);
}

void DialogLeaderBoards::UpdateUI()
{
    DressCollectionTab(*_btnGlobals, _isGlobal);
    DressCollectionTab(*_btnFriends, !_isGlobal);
    for (std::size_t index = 0; index < _timeTabs.size(); ++index)
        DressTimeTab(*_timeTabs[index], index == static_cast<std::size_t>(_timeSpanType));
}

} // namespace zarnok
