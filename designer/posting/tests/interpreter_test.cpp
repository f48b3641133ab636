// The interpreter over a table of operand values: division by a computed zero and by a cell with
// no value, negation, float text, comparisons by the mask, SUM ranges and thousands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/posting/Analiz.h"
#include "designer/posting/Interpretator.h"
#include "platform/core/Error.h"

namespace designer {
namespace interpreter_test {

class Interpreter : public ::testing::Test {
protected:
    void Set(const std::string& str, const std::string& value, const std::string& thousands = "") {
        values_.Set({str, "", value, thousands, 0});
    }
    std::string Calc(const std::string& formula, bool thousands = false) {
        Analiz a;
        a.SetWhodStr(formula);
        EXPECT_TRUE(a.OK) << formula << ": " << a.ErrStr;
        Interpretator in(values_, 2);
        in.Calc(a.OPZ, thousands);
        return in.Rezult.empty() ? "(none)" : in.Rezult[0];
    }
    ValuesTable values_;
};

TEST_F(Interpreter, DivisionByZeroAndByACellWithNoValue) {
    Set("4:1", "12");
    Set("2:1", "7");
    EXPECT_EQ(Calc("4:1\\(2:1-2:1);"), "0");
    EXPECT_EQ(Calc("10\\0;"), "0");
    EXPECT_EQ(Calc("10\\0.00;"), "0");
    Set("5:5", "");
    EXPECT_EQ(Calc("4:1\\5:5;"), "12");
    Set("5:5", "0");
    EXPECT_EQ(Calc("4:1\\5:5;"), "0");
    // A cell with no row at all reads as 0.
    EXPECT_EQ(Calc("4:1\\9:9;"), "0");
}

TEST_F(Interpreter, NegationFloatTextAndComparisonsByTheMask) {
    EXPECT_EQ(Calc("2*-(3+4);"), "-14");
    EXPECT_EQ(Calc("-(3-4);"), "1");
    Set("1:1", "0.1");
    Set("2:1", "0.2");
    EXPECT_EQ(Calc("1:1+2:1;"), "0.3");
    Set("1:1", "1.004");
    Set("1:2", "1.001");
    EXPECT_EQ(Calc("IF(1:1>1:2,1,0);"), "0");
    Set("1:2", "0.99");
    EXPECT_EQ(Calc("IF(1:1>1:2,1,0);"), "1");
    EXPECT_EQ(Calc("ABS(0-2.5);"), "2.5");
    EXPECT_EQ(Calc("MAX(2,MIN(7,3));"), "3");
    EXPECT_EQ(Calc("ERROR;"), "Грешка");
    EXPECT_EQ(Calc("1:1+ERROR;"), "1.004");
}

TEST_F(Interpreter, SumCoversTheRangeWhateverTheOrderOfItsCorners) {
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            Set(std::to_string(c) + ":" + std::to_string(r), std::to_string(c * 10 + r));
    Set("4:1", "1000");
    EXPECT_EQ(Calc("SUM(1:3,3:1);"), "198");
    EXPECT_EQ(Calc("SUM(3:3,1:1);"), "198");
}

TEST_F(Interpreter, ThousandsOfAccountTermsAreRoundedToEvenWholes) {
    Set("SD411", "1234567.89", "1234.56789");
    Set("SK411", "2500", "2.5");
    EXPECT_EQ(Calc("SD411;", true), "1235");
    EXPECT_EQ(Calc("SK411;", true), "2");
    EXPECT_EQ(Calc("SK411+1000;", true), "4");
    // With a cell the thousands values are read as they are.
    Set("1:1", "5000", "5");
    EXPECT_EQ(Calc("SK411+1:1;", true), "7.5");
}

TEST_F(Interpreter, AnOperatorWithoutOperandsStopsTheCalculation) {
    Interpretator in(values_, 2);
    EXPECT_THROW(in.Calc({"1", "+"}, false), core::Error);
}

} // namespace interpreter_test
} // namespace designer
