// Statement set-up rows: lists of six items a line and the row sizes they give.
#include <gtest/gtest.h>

#include "platform/report/PreparedPages.h"
#include "printing/StatementSetupLayouts.h"
#include "printing/tests/LayoutFixture.h"

namespace statement_setup_layouts_test {

using printing::LayOutStatementRow;
using printing::SpaceAccountList;

// Each blank put in adds a line, so the line count is one more than the number of blanks: 13 items
// get 2 blanks and 3 lines. Six items without a comma after them stay on one line. A comma after
// the sixth item gets its blank even when nothing follows, so "1,2,3,4,5,6," counts 2 lines. An
// empty list still counts 1.
TEST(StatementSetupRows, ABlankAfterEverySixthComma) {
    struct Case {
        const char* list;
        const char* spaced;
        int lines;
    } cases[] = {
        {"", "", 1},
        {"601,602,603,604,605,606", "601,602,603,604,605,606", 1},
        {"601,602,603,604,605,606,607", "601,602,603,604,605,606, 607", 2},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13", "1,2,3,4,5,6, 7,8,9,10,11,12, 13", 3},
        {"1,2,3,4,5,6,", "1,2,3,4,5,6, ", 2},
    };
    for (const Case& c : cases) {
        const auto s = SpaceAccountList(c.list);
        EXPECT_EQ(s.Text, c.spaced) << c.list;
        EXPECT_EQ(s.Lines, c.lines) << c.list;
    }
}

// The tops build on each other: 28 + 18 + 1 = 47 for the sum, and its text starts one lower at 48.
TEST(StatementSetupRows, OneLineRowsAre73High) {
    const auto r = LayOutStatementRow("601,602,603,604,605,606", "701");
    EXPECT_EQ(r.Lines, 1);
    EXPECT_EQ(r.RowHeight, 73);
    EXPECT_EQ(r.FrameHeight, 37);
    EXPECT_EQ(r.IdentTop, 28);
    EXPECT_EQ(r.IdentHeight, 18);
    EXPECT_EQ(r.SumTop, 47);
    EXPECT_EQ(r.SumTextTop, 48);
    EXPECT_EQ(r.MemoHeight, 15);
}

// The left list has 13 items, so 3 lines, and the right has 3 items, so 1 line; the row takes the
// larger count. The frame holds both bands and a gap of one: 26 + 1 + 26 = 53.
TEST(StatementSetupRows, TheLongerListSetsTheHeight) {
    const auto r = LayOutStatementRow("1,2,3,4,5,6,7,8,9,10,11,12,13", "701,702,703");
    EXPECT_EQ(r.Lines, 3);
    EXPECT_EQ(r.RowHeight, 85);
    EXPECT_EQ(r.MemoHeight, 48);
    EXPECT_EQ(r.IdentHeight, 26);
    EXPECT_EQ(r.SumHeight, 26);
    EXPECT_EQ(r.SumTop, 28 + 26 + 1);
    EXPECT_EQ(r.SumTextTop, 56);
    EXPECT_EQ(r.FrameHeight, 53);
    EXPECT_EQ(r.Left, "1,2,3,4,5,6, 7,8,9,10,11,12, 13");
    EXPECT_EQ(r.Right, "701,702,703");
    // Sides swapped give the same sizes.
    EXPECT_EQ(LayOutStatementRow("701,702,703", "1,2,3,4,5,6,7,8,9,10,11,12,13").RowHeight, 85);
}

// The first six values are the same in each record, so only the two lists can make the rows differ
// in height.
void FillOtchF(printing::TPrnOtchFrm& f,
               std::initializer_list<std::pair<const char*, const char*>> rows) {
    printing::layouttest::DefineStatementLines(f, false);
    for (const auto& [left, right] : rows)
        f.Table1.AppendRecord({"Разходи", "R1", "Да", "Приходи", "P1", "Не", left, right});
}

// The print itself: the memo gets the spaced list and the rows follow at the computed heights.
TEST(StatementSetupPrint, RowsPrintAtTheirHeights) {
    printing::TPrnOtchFrm f(nullptr);
    FillOtchF(f, {{"601,602,603,604,605,606,607,608,609,610,611,612,613", "701"},
                  {"601", "701"},
                  {"602", "702"}});
    const auto pages = f.QRep.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    const auto memo = pages->FindItems(0, "QRMemo1");
    ASSERT_EQ(memo.size(), 3u);
    EXPECT_NE(memo[0]->Text.find("606, 607"), std::string::npos) << memo[0]->Text;
    const auto frames = pages->FindItems(0, "Lsh");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_DOUBLE_EQ(frames[0]->Height, 53); // three lines
    // The step from one frame's top to the next is the height of the row between them: 85 for the
    // three-line row, then 73.
    EXPECT_DOUBLE_EQ(frames[1]->Top - frames[0]->Top, 85);
    EXPECT_DOUBLE_EQ(frames[1]->Height, 37);
    EXPECT_DOUBLE_EQ(frames[2]->Top - frames[1]->Top, 73);
}

} // namespace statement_setup_layouts_test
