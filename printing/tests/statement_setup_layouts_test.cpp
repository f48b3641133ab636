// Statement set-up rows: lists of six items a line and the row sizes they give.
#include <gtest/gtest.h>

#include "printing/StatementSetupLayouts.h"

namespace statement_setup_layouts_test {

using printing::LayOutStatementRow;
using printing::SpaceAccountList;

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

} // namespace statement_setup_layouts_test
