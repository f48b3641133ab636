// Numbered lines of a string grid.
#include "common/GridRows.h"

#include "platform/core/Format.h"
#include "platform/ui/StringGrid.h"

namespace common {

int GridAppendRow(ui::StringGrid& Grid) {
    if (Grid.Cells(0, 0).empty())
        return 0;
    const int row = Grid.RowCount();
    Grid.SetRowCount(row + 1);
    return row;
}

void GridDeleteRow(ui::StringGrid& Grid, int Row) {
    const int rows = Grid.RowCount();
    if (rows < 2) {
        for (int c = 0; c < Grid.ColCount(); ++c)
            Grid.SetCells(c, 0, "");
        return;
    }
    if (Row <= rows - 2) {
        for (int r = Row + 1; r < rows; ++r) {
            Grid.SetCells(0, r - 1, core::IntToStr(core::StrToInt(Grid.Cells(0, r)) - 1));
            for (int c = 1; c < Grid.ColCount(); ++c)
                Grid.SetCells(c, r - 1, Grid.Cells(c, r));
        }
    }
    Grid.SetRowCount(rows - 1);
}

void GridClearRows(ui::StringGrid& Grid) {
    for (int row = Grid.RowCount(); row >= 1; --row)
        GridDeleteRow(Grid, row);
}

} // namespace common
