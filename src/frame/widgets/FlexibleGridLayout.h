#pragma once

#include "platform/ui/Layout.h"

namespace zarnok {

/// Sizes the cells of a grid so that they fill its object.
class FlexibleGridLayout final : public Component {
public:
    /// Unset, the one on this object.
    Ref<ui::GridLayoutGroup> gridLayoutGroup;
    int ColumnCount = 1;
    int RowCount = 1;

    void UpdateCellSize();

private:
    void OnEnable() override { UpdateCellSize(); }
    void Start() override { UpdateCellSize(); }
};

} // namespace zarnok
