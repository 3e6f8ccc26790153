/*
 * Divides the space left after padding and gaps among the columns and rows.
 */
#include "frame/widgets/FlexibleGridLayout.h"

namespace zarnok {

void FlexibleGridLayout::UpdateCellSize()
{
    if (!gridLayoutGroup)
        gridLayoutGroup = object().Get<ui::GridLayoutGroup>();
    if (!gridLayoutGroup || ColumnCount < 1 || RowCount < 1)
        return;
    ui::GridLayoutGroup& grid = *gridLayoutGroup;
    const Vec2 cells{static_cast<float>(ColumnCount), static_cast<float>(RowCount)};
    // A width of 340, padding of 20, gaps of 10 and 3 columns give (340 - 20 - 2 * 10) / 3 = 100.
    grid.cellSize = (object().Size() - grid.padding.Total() - grid.spacing * (cells - Vec2{1, 1})) / cells;
}

} // namespace zarnok
