// The rich grid: texts, sizes and merged blocks move with inserted and removed rows and columns;
// merges, splits and the selection listed column by column; a user's edit of a cell.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace rich_grid_test {

// Tests the grid on a 6 by 6 fixture with landmarks: a plain cell at (2, 2), a merged rich block
// based at (3, 4), a wide column 3 and a tall row 4. The tests change the shape, merge, select or
// edit, and then look where the landmarks are and what they hold. Cells are addressed column
// first, then row, and column 0 and row 0 are the fixed, numbered lines.
struct TRichGridForm : Form {
    explicit TRichGridForm(Component* owner) : Form(owner, "RichGridForm") {}
    RichGrid Grid{this, "Grid"};
};

// The two runs differ in look and only the first is bold, so comparing the whole text notices lost
// or joined runs.
RichText Bold(const std::string& a, const std::string& b) {
    RichText t;
    t.Runs = {{a, "Arial", 12, true, false, false, "#FF0000"}, {b, "", 0, false, true, false, ""}};
    t.Align = TextAlignment::Center;
    return t;
}

class RichGridTest : public ::testing::Test {
protected:
    // Also called by hand for each case of the shape test, so it has to build the whole state
    // again, starting from a new form.
    void SetUp() override {
        f_ = MakeForm<TRichGridForm>();
        g().SetColCount(6);
        g().SetRowCount(6);
        g().SetNumberFixed(true);
        g().SetCells(2, 2, "2:2");
        g().SetRich(3, 4, Bold("Актив", " общо"));
        g().SetColWidth(3, 150);
        g().SetRowHeight(4, 40);
        // The last two arguments are sizes: the block covers columns 3 to 4 and rows 4 to 5.
        // CellSpanX and CellSpanY count only the cells beyond the base, so both give 1 here.
        g().MergeCells(3, 4, 2, 2);
    }
    RichGrid& g() { return f_->Grid; }
    // Declared before the form, so it is destroyed after it and the form never outlives its
    // driver.
    TestDriver driver_;
    Owned<TRichGridForm> f_;
};

TEST_F(RichGridTest, RichTextKeepsItsRunsAndPlainTextDropsThem) {
    ASSERT_NE(g().Rich(3, 4), nullptr);
    EXPECT_EQ(g().Cells(3, 4), "Актив общо");
    EXPECT_EQ(*g().Rich(3, 4), Bold("Актив", " общо"));
    // Plain text removes the rich text altogether: Rich gives null from then on, while Cells reads
    // the text in both states.
    g().SetCells(3, 4, "друго");
    EXPECT_EQ(g().Rich(3, 4), nullptr);
    EXPECT_EQ(g().Cells(3, 4), "друго");
    EXPECT_EQ(g().Cells(5, 0), "5");
    EXPECT_EQ(g().Cells(0, 5), "5");
}

// Each case changes the shape once and names where the plain cell, the rich block and the
// sized column and row end up.
TEST_F(RichGridTest, RowsAndColumnsMoveEverythingWithThem) {
    struct Case {
        const char* what;
        std::function<void(RichGrid&)> act;
        int cols, rows;
        // Column and row after the change; a column of -1 means the plain cell was removed with
        // its column.
        std::pair<int, int> plain, block;
        int spanX, spanY, wideCol, tallRow;
    };
    // Two rows inserted at 1 take the plain cell from row 2 to 4 and the block from 4 to 6. A row
    // inserted at 5 falls between the block's two rows, so the base stays and the span grows to 2.
    // At 6, one past the last row, a row is added at the end and the block is not stretched.
    const Case cases[] = {
        {"row above", [](RichGrid& x) { x.InsertRows(1, 2); }, 6, 8, {2, 4}, {3, 6}, 1, 1, 3, 6},
        {"row inside the block",
         [](RichGrid& x) { x.InsertRows(5, 1); },
         6,
         7,
         {2, 2},
         {3, 4},
         1,
         2,
         3,
         4},
        {"row after", [](RichGrid& x) { x.InsertRows(6, 1); }, 6, 7, {2, 2}, {3, 4}, 1, 1, 3, 4},
        {"column before",
         [](RichGrid& x) { x.InsertCols(1, 1); },
         7,
         6,
         {3, 2},
         {4, 4},
         1,
         1,
         4,
         4},
        {"row removed above",
         [](RichGrid& x) { x.RemoveRows(1, 1); },
         6,
         5,
         {2, 1},
         {3, 3},
         1,
         1,
         3,
         3},
        {"block's second row removed",
         [](RichGrid& x) { x.RemoveRows(5, 1); },
         6,
         5,
         {2, 2},
         {3, 4},
         1,
         0,
         3,
         4},
        {"column removed before",
         [](RichGrid& x) { x.RemoveCols(2, 1); },
         5,
         6,
         {-1, -1},
         {2, 4},
         1,
         1,
         2,
         4},
    };
    for (const Case& c : cases) {
        // A new grid for each case, or the shifts of one case would add to those of the next.
        SetUp();
        c.act(g());
        SCOPED_TRACE(c.what);
        EXPECT_EQ(g().ColCount(), c.cols);
        EXPECT_EQ(g().RowCount(), c.rows);
        if (c.plain.first >= 0) {
            EXPECT_EQ(g().Cells(c.plain.first, c.plain.second), "2:2");
        }
        auto [bc, br] = c.block;
        ASSERT_NE(g().Rich(bc, br), nullptr);
        EXPECT_EQ(g().Cells(bc, br), "Актив общо");
        EXPECT_EQ(g().CellSpanX(bc, br), c.spanX);
        EXPECT_EQ(g().CellSpanY(bc, br), c.spanY);
        EXPECT_EQ(g().ColWidth(c.wideCol), 150);
        EXPECT_EQ(g().RowHeight(c.tallRow), 40);
        // The fixed lines are numbered afresh: with 8 rows the last one reads "7".
        EXPECT_EQ(g().Cells(g().ColCount() - 1, 0), std::to_string(g().ColCount() - 1));
        EXPECT_EQ(g().Cells(0, g().RowCount() - 1), std::to_string(g().RowCount() - 1));
    }
}

TEST_F(RichGridTest, RemovingABlocksBaseCellSplitsItAndTheFixedLinesStay) {
    // Row 4 holds the block's base cell, so the rich text and the merge go with it instead of
    // passing to the row that moves up.
    g().RemoveRows(4, 1);
    EXPECT_EQ(g().Rich(3, 4), nullptr);
    EXPECT_FALSE(g().IsMergedBase(3, 4));
    EXPECT_THROW(g().RemoveRows(0, 1), core::Error);
    EXPECT_THROW(g().InsertCols(0, 1), core::Error);
    // This would remove all five columns after the fixed one, which is refused; the count below
    // shows that the refused calls changed nothing.
    EXPECT_THROW(g().RemoveCols(1, 5), core::Error);
    EXPECT_EQ(g().ColCount(), 6);
}

TEST_F(RichGridTest, MergeReplacesOverlappedBlocksAndSplitTakesAnyCellOfTheBlock) {
    EXPECT_EQ(g().BaseCell(4, 5), std::make_pair(3, 4));
    // Covers columns 2 to 3 and rows 2 to 4, which shares cell (3, 4) with the old block; the old
    // block is dropped whole.
    g().MergeCells(2, 2, 2, 3); // overlaps (3, 4)'s block
    EXPECT_FALSE(g().IsMergedBase(3, 4));
    EXPECT_EQ(g().CellSpanX(2, 2), 1);
    EXPECT_EQ(g().CellSpanY(2, 2), 2);
    // (3, 4) is now an inner cell of the block based at (2, 2), and naming it splits that block.
    g().SplitCells(3, 4);
    EXPECT_FALSE(g().IsMergedBase(2, 2));
    // Three columns from 4 would reach column 6, but the last is 5; the next call starts in the
    // fixed column.
    EXPECT_THROW(g().MergeCells(4, 4, 3, 1), core::Error);
    EXPECT_THROW(g().MergeCells(0, 1, 2, 1), core::Error);
}

TEST_F(RichGridTest, TheSelectionIsListedColumnByColumnAndCanBeRefused) {
    int asked = 0;
    // Asked once for a whole range and not for each cell, so the two selections here give a count
    // of 2.
    g().OnSelectCell = [&](RichGrid&, int col, int, bool& can) {
        ++asked;
        can = col != 1;
    };
    g().UserSelect(2, 1, 3, 2);
    EXPECT_EQ(g().Col(), 2);
    EXPECT_EQ(g().Row(), 1);
    const std::vector<std::pair<int, int>> want{{2, 1}, {2, 2}, {3, 1}, {3, 2}};
    EXPECT_EQ(g().SelectedCells(), want);
    // Column 1 is refused, so both the current cell and the earlier range stay.
    g().UserSelectCell(1, 3);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(g().Col(), 2);
    EXPECT_EQ(g().SelectedCells(), want);
}

TEST_F(RichGridTest, PrintSizesAndBordersComeFromTheEvents) {
    EXPECT_EQ(g().PrintColWidth(3), 150);
    EXPECT_EQ(g().PrintBorder(3, 4), 0);
    // The handlers change the size they are given: 150 * 3 = 450 for the column and 40 * 2 - 5 =
    // 75 for the row. Without a handler the screen width is used.
    g().OnPrintColumnWidth = [](int, int& w) { w *= 3; };
    g().OnPrintRowHeight = [](int, int& h) { h = h * 2 - 5; };
    g().OnPrintBorder = [](int col, int row) { return col == 3 && row == 4 ? 9 : 0; };
    EXPECT_EQ(g().PrintColWidth(3), 450);
    EXPECT_EQ(g().PrintRowHeight(4), 75);
    EXPECT_EQ(g().PrintBorder(3, 4), 9);
}

TEST_F(RichGridTest, AUserEditNeedsAnEditableGridAndPassesTheValidation) {
    EXPECT_FALSE(g().UserEditCell(2, 2, "x"));
    EXPECT_EQ(g().Cells(2, 2), "2:2");
    g().SetEditable(true);
    EXPECT_FALSE(g().UserEditCell(0, 2, "x")); // the fixed column
    EXPECT_FALSE(g().UserEditCell(6, 2, "x")); // outside
    // The handler may both change the text and refuse it. For row 5 the text is changed too, but
    // the refusal leaves the cell empty.
    g().OnValidateCell = [](RichGrid&, int, int row, std::string& text, bool& accept) {
        accept = row != 5;
        text += "!";
    };
    EXPECT_FALSE(g().UserEditCell(2, 5, "x"));
    EXPECT_EQ(g().Cells(2, 5), "");
    // The edit of a rich cell stores the validated text, "12!", as one run with the look of the
    // first old run, and the alignment is kept.
    ASSERT_TRUE(g().UserEditCell(3, 4, "12"));
    ASSERT_NE(g().Rich(3, 4), nullptr);
    ASSERT_EQ(g().Rich(3, 4)->Runs.size(), 1u);
    EXPECT_EQ(g().Rich(3, 4)->Runs[0].Text, "12!");
    EXPECT_TRUE(g().Rich(3, 4)->Runs[0].Bold);
    EXPECT_EQ(g().Rich(3, 4)->Align, TextAlignment::Center);
    EXPECT_EQ(g().Cells(3, 4), "12!");
}

} // namespace rich_grid_test
} // namespace ui
