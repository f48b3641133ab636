// The border table's tools on a grid's selection: the sides given on screen, the sides printed
// with what neighbours and merged blocks imply, the no-borders tool taking implied sides back.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "designer/BorderTable.h"
#include "platform/ui/Form.h"

namespace designer {
namespace border_table_test {

using Cell = std::pair<int, int>;
// (column, row) -> {Border, Border_Prn}
using Expected = std::map<Cell, std::pair<int, int>>;

class BorderTools : public ::testing::Test {
protected:
    BorderTools() : grid_(owner_.get(), "Grid") {
        grid_.SetColCount(8);
        grid_.SetRowCount(8);
    }
    void Select(int c, int r, int c2, int r2) { grid_.SetSelection({c, r, c2, r2}); }
    Expected Table() const {
        Expected out;
        for (const BorderRow& b : rows_)
            out[{b.C, b.R}] = {b.Border, b.Border_Prn};
        return out;
    }
    ui::Owned<ui::Form> owner_ = ui::MakeOwned<ui::Form>("BorderOwner");
    ui::RichGrid grid_;
    std::vector<BorderRow> rows_;
    BorderTable table_{rows_};
};

TEST_F(BorderTools, OneSideToolsSetTheSideAndWhatItImplies) {
    struct Case {
        const char* name;
        void (BorderTable::*tool)(const ui::RichGrid&);
        Cell from, to;
        Expected want;
    };
    const Case cases[] = {
        {"bottom of one cell",
         &BorderTable::Bottom,
         {2, 3},
         {2, 3},
         {{{2, 3}, {1, 1}}, {{2, 4}, {0, 8}}}},
        {"bottom of a block: its last row only",
         &BorderTable::Bottom,
         {2, 5},
         {3, 6},
         {{{2, 6}, {1, 1}}, {{3, 6}, {1, 1}}, {{2, 7}, {0, 8}}, {{3, 7}, {0, 8}}}},
        {"right beyond the last column",
         &BorderTable::Right,
         {7, 2},
         {7, 2},
         {{{7, 2}, {2, 2}}, {{8, 2}, {0, 4}}}},
        {"top implies nothing above",
         &BorderTable::Top,
         {3, 2},
         {4, 3},
         {{{3, 2}, {8, 8}}, {{4, 2}, {8, 8}}}},
        {"left implies nothing to the left",
         &BorderTable::Left,
         {3, 2},
         {3, 2},
         {{{3, 2}, {4, 4}}}},
        {"all borders of one cell",
         &BorderTable::AllBorders,
         {3, 3},
         {3, 3},
         {{{3, 3}, {15, 15}}, {{4, 3}, {0, 4}}, {{3, 4}, {0, 8}}}},
        {"outline of one cell",
         &BorderTable::Outline,
         {3, 3},
         {3, 3},
         {{{3, 3}, {15, 15}}, {{4, 3}, {0, 4}}, {{3, 4}, {0, 8}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rows_.clear();
        Select(c.from.first, c.from.second, c.to.first, c.to.second);
        (table_.*c.tool)(grid_);
        EXPECT_EQ(Table(), c.want);
        // Twice changes nothing more.
        (table_.*c.tool)(grid_);
        EXPECT_EQ(Table(), c.want);
    }
}

TEST_F(BorderTools, AMergedBlockTakesItsSidesAlongItsEdge) {
    grid_.MergeCells(4, 2, 2, 2);
    Select(4, 2, 5, 3);
    table_.Right(grid_);
    EXPECT_EQ(Table(), (Expected{{{4, 2}, {2, 2}},
                                 {{5, 2}, {0, 2}},
                                 {{5, 3}, {0, 2}},
                                 {{6, 2}, {0, 4}},
                                 {{6, 3}, {0, 4}}}));

    rows_.clear();
    grid_.MergeCells(2, 2, 2, 3); // base (2, 2), 2 wide, 3 high
    Select(2, 2, 2, 2);
    table_.Bottom(grid_); // the base's last row is 4, the selection's largest row 2
    EXPECT_TRUE(rows_.empty());
    Select(2, 2, 3, 4);
    table_.Bottom(grid_);
    EXPECT_EQ(Table(), (Expected{{{2, 2}, {1, 1}},
                                 {{2, 4}, {0, 1}},
                                 {{3, 4}, {0, 1}},
                                 {{2, 5}, {0, 8}},
                                 {{3, 5}, {0, 8}}}));
}

TEST_F(BorderTools, AllBordersAndOutlineOfABlock) {
    Select(1, 1, 2, 1);
    table_.AllBorders(grid_);
    EXPECT_EQ(Table(), (Expected{{{1, 1}, {15, 15}},
                                 {{2, 1}, {15, 15}},
                                 {{3, 1}, {0, 4}},
                                 {{1, 2}, {0, 8}},
                                 {{2, 2}, {0, 8}}}));

    rows_.clear();
    Select(1, 1, 2, 2);
    table_.Outline(grid_);
    EXPECT_EQ(Table(), (Expected{{{1, 1}, {4 | 8, 4 | 8}},
                                 {{2, 1}, {2 | 8, 2 | 8}},
                                 {{1, 2}, {4 | 1, 4 | 1}},
                                 {{2, 2}, {2 | 1, 2 | 1}},
                                 {{3, 1}, {0, 4}},
                                 {{3, 2}, {0, 4}},
                                 {{1, 3}, {0, 8}},
                                 {{2, 3}, {0, 8}}}));

    // A merged block on the block's right edge keeps the right side in its first column.
    rows_.clear();
    grid_.MergeCells(2, 1, 2, 2);
    Select(1, 1, 3, 2);
    table_.Outline(grid_);
    EXPECT_EQ(table_.Border(2, 1) & 2, 2);
    EXPECT_EQ(table_.Border(2, 2) & 2, 2);
    EXPECT_EQ(table_.Border(3, 1) & 2, 0);
    EXPECT_EQ(table_.BorderPrn(4, 1), 4);
    EXPECT_EQ(table_.BorderPrn(4, 2), 4);
}

TEST_F(BorderTools, NoBordersKeepsWhatNeighboursImplyAndTakesBackWhatItImplied) {
    Select(3, 1, 3, 1);
    table_.Bottom(grid_); // (3, 2) prints a top side
    Select(3, 2, 3, 2);
    table_.Right(grid_);
    table_.Bottom(grid_);
    Select(4, 2, 4, 2);
    table_.Left(grid_); // the right neighbour's own left side
    Select(3, 2, 3, 2);
    table_.None(grid_);
    EXPECT_EQ(table_.Border(3, 2), 0);
    EXPECT_EQ(table_.BorderPrn(3, 2), 8); // from the cell above
    EXPECT_EQ(table_.BorderPrn(4, 2), 4); // its own
    EXPECT_EQ(table_.BorderPrn(3, 3), 0); // the implied top taken back

    // Without an own left side the right neighbour loses the implied one.
    rows_.clear();
    table_.Right(grid_);
    table_.None(grid_);
    EXPECT_EQ(table_.Find(3, 2), nullptr);
    EXPECT_EQ(table_.BorderPrn(4, 2), 0);

    // A cell without a row and without bordered neighbours: nothing.
    rows_.clear();
    table_.None(grid_);
    EXPECT_TRUE(rows_.empty());
}

} // namespace border_table_test
} // namespace designer
