/*
 * Builds the panels of both pickers. Each Build makes its panel and leaves the shared parts to
 * BuildList, which sets the `title` and `_grid` that are used later.
 */
#include "frame/widgets/MyVexoScrollView.h"
#include "services/newsletter/SubscribePickers.h"

namespace zarnok {

void DialogSubscribePicker::BuildList(theme::DialogPanel& panel, int columns, Vec2 cellSize)
{
    title = &panel.Header();
    const auto list = panel.ScrollingBody();
    // Sits on an object above the grid, where ScrollToStart finds it by searching the parents.
    list.object().Parent()->Add<MyVexoScrollView>();
    _grid = list.Child("Grid").Grid(columns, cellSize, {theme::kGap, theme::kSmallGap});
    CloseOnClick(panel.CloseButton());
}

void DialogSubscribeSingleSelect::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    BuildList(panel, 3, {310, theme::kButtonHeight});
}

void DialogSubscribeMultiSelect::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    BuildList(panel, 2, {324, theme::kButtonHeight});
    // The click passes an empty string, since the result is taken from `_selectedPlatforms`.
    _btnSelect = &panel.FooterButton("BtnDone", "_DIALOG_BUTTON_DONE")
                      .OnClick(this, &DialogSubscribeMultiSelect::OnDoneClicked, std::string());
}

} // namespace zarnok
