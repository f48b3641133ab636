// Numbered lines of a string grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GridRows.h"
#include "platform/core/Error.h"
#include "platform/ui/StringGrid.h"

namespace common {
namespace grid_rows_test {

// Checks appending, deleting and clearing rows on a real string grid by comparing whole rows as
// text. SetUp removes the fixed rows and columns, so row 0 and column 0 hold data. Fill numbers
// column 0 from 1 and tags the other two columns with the original row index, so after a deletion
// the tags tell which rows survived while column 0 shows the renumbering. Rows joins the cells of
// a row with bars for the comparison.
class GridRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetFixedRows(0);
        grid.SetFixedCols(0);
        grid.SetColCount(3);
        grid.SetRowCount(1);
    }
    void Fill(int rows) {
        grid.SetRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            grid.SetCells(0, r, std::to_string(r + 1));
            grid.SetCells(1, r, "a" + std::to_string(r));
            grid.SetCells(2, r, "b" + std::to_string(r));
        }
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < grid.RowCount(); ++r)
            rows.push_back(grid.Cells(0, r) + "|" + grid.Cells(1, r) + "|" + grid.Cells(2, r));
        return rows;
    }
    ui::StringGrid grid{nullptr, "Grid"};
};

using V = std::vector<std::string>;

TEST_F(GridRowsTest, AppendUsesTheEmptyFirstRowThenAddsRows) {
    // The blank row counts as free, so the count stays at 1 until column 0 holds text.
    EXPECT_EQ(GridAppendRow(grid), 0);
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetCells(0, 0, "1");
    EXPECT_EQ(GridAppendRow(grid), 1);
    EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(GridRowsTest, DeleteMovesTheFollowingRowsUpAndRenumbersThem) {
    Fill(3);
    GridDeleteRow(grid, 0);
    EXPECT_EQ(Rows(), (V{"1|a1|b1", "2|a2|b2"}));
    Fill(3);
    GridDeleteRow(grid, 1);
    EXPECT_EQ(Rows(), (V{"1|a0|b0", "2|a2|b2"}));
    Fill(3);
    GridDeleteRow(grid, 2); // the last row: only the count drops
    EXPECT_EQ(Rows(), (V{"1|a0|b0", "2|a1|b1"}));
    GridDeleteRow(grid, 7); // beyond the last row: the same
    EXPECT_EQ(Rows(), (V{"1|a0|b0"}));
    GridDeleteRow(grid, 0); // one row left: its cells are cleared
    EXPECT_EQ(Rows(), (V{"||"}));
}

TEST_F(GridRowsTest, ClearLeavesOneEmptyRow) {
    Fill(5);
    GridClearRows(grid);
    EXPECT_EQ(Rows(), (V{"||"}));
    GridClearRows(grid);
    EXPECT_EQ(Rows(), (V{"||"}));
}

TEST_F(GridRowsTest, ALineNumberThatIsNoNumberThrows) {
    Fill(2);
    grid.SetCells(0, 1, "x");
    // Deleting row 0 moves "x" up as a line number, and renumbering fails on converting it.
    EXPECT_THROW(GridDeleteRow(grid, 0), core::ConversionError);
}

} // namespace grid_rows_test
} // namespace common
