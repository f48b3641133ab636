// The operand list and the levels of cells that refer to other cells: the longest chain, the
// ring message, and the limits that take the place of a silent overflow.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "designer/posting/FormulaLists.h"
#include "platform/core/Error.h"

namespace designer {
namespace formula_lists_test {

using Levels = std::vector<std::pair<std::string, int>>;

// A cell that refers only to cells without references has level 1, and any other is one above its
// highest referenced cell. 3:1 refers to nothing, so it gets no entry.
TEST(FormulaLists, LevelsFollowTheLongestChain) {
    TableKletka t;
    t.AddList("1:1", "2:1");
    t.AddList("2:1", "3:1");
    // A repeated reference must leave Count() at 2.
    t.AddList("2:1", "3:1");
    ASSERT_TRUE(t.PopylvaNivo()) << t.ErrStr;
    EXPECT_EQ(t.Count(), 2u);
    EXPECT_EQ(t.CellLevels(), Levels({{"1:1", 2}, {"2:1", 1}}));

    // 9:9 reaches 5:5 in one step but 3:1 in three, through 1:1 and 2:1, so its level is 3. The
    // result lists cells in the order they were first added as referring cells.
    TableKletka fan;
    fan.AddList("9:9", "1:1");
    fan.AddList("9:9", "5:5");
    fan.AddList("1:1", "2:1");
    fan.AddList("2:1", "3:1");
    ASSERT_TRUE(fan.PopylvaNivo());
    EXPECT_EQ(fan.CellLevels(), Levels({{"9:9", 3}, {"1:1", 2}, {"2:1", 1}}));
}

TEST(FormulaLists, ARingIsNamedByItsFirstCellAndTheCellThatClosesIt) {
    TableKletka t;
    t.AddList("1:1", "2:1");
    t.AddList("2:1", "3:1");
    t.AddList("3:1", "1:1");
    EXPECT_FALSE(t.PopylvaNivo());
    EXPECT_EQ(t.ErrStr, "Клетка 1:1 и 3:1 се съдържат една в друга!!!");

    // The ring need not start at the first cell added: 7:7 is outside it and is not named, and a
    // cell referring to itself appears on both sides of the message.
    TableKletka self;
    self.AddList("7:7", "1:1");
    self.AddList("2:5", "2:4");
    self.AddList("2:5", "2:5");
    EXPECT_FALSE(self.PopylvaNivo());
    EXPECT_EQ(self.ErrStr, "Клетка 2:5 и 2:5 се съдържат една в друга!!!");
}

TEST(FormulaLists, OperandsKeepTheirFirstClassAndTheLimitsAreMessages) {
    StrListFormula ops;
    ops.AddList("2:1", "Kletka");
    // Adding 2:1 again with another class changes nothing, whereas d411 and D411 differ by case
    // and count as two operands.
    ops.AddList("2:1", "SSM");
    ops.AddList("d411", "SSM");
    ops.AddList("D411", "SSM");
    ASSERT_EQ(ops.Count(), 3u);
    EXPECT_EQ(ops.GetStr(0).R, "Kletka");
    for (std::size_t i = ops.Count(); i < kMaxOperands; ++i)
        ops.AddList(std::to_string(i), "NumberLiteral");
    // The list is full here, yet a known operand is still accepted because it takes no new place;
    // only "new" goes over the limit.
    ops.AddList("2:1", "Kletka");
    try {
        ops.AddList("new", "SSM");
        FAIL() << "no limit";
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), "Справката има повече от 10000 различни операнда!");
    }

    TableKletka refs;
    // All these references belong to one cell, so the limit counts references and not referring
    // cells.
    for (std::size_t i = 0; i < kMaxCellReferences; ++i)
        refs.AddList("1:1", "2:" + std::to_string(i + 1));
    try {
        refs.AddList("1:2", "1:3");
        FAIL() << "no limit";
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), "Справката има повече от 100000 препратки между клетки!");
    }
}

} // namespace formula_lists_test
} // namespace designer
