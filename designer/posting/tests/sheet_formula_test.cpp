// Report formulas as spreadsheet formulas: references past column Z, division, SUM's range,
// keywords by their values, and account terms left to the shown value.
#include <gtest/gtest.h>

#include <string>

#include "designer/posting/SheetFormula.h"

namespace designer {
namespace sheet_formula_test {

TEST(SheetFormula, ColumnLettersGoOnPastZ) {
    const std::pair<int, std::string> cases[] = {{1, "A"},    {26, "Z"},    {27, "AA"},
                                                 {28, "AB"},  {52, "AZ"},   {53, "BA"},
                                                 {702, "ZZ"}, {703, "AAA"}, {0, ""}};
    for (const auto& [col, letters] : cases)
        EXPECT_EQ(ColumnLetters(col), letters) << col;
}

TEST(SheetFormula, FormulasBecomeSheetFormulas) {
    const auto firm = [](const std::string& keyword) {
        return keyword == "FIRMANAME" ? std::string("\"Пелва ООД\"") : std::string();
    };
    const std::pair<std::string, std::string> cases[] = {
        {"IF(1:1>0,28:1\\2:1,0)", "=IF(A1>0,AB1/B1,0)"},
        {"1:1+1:2;", "=A1+A2"},
        {"SUM(1:1,1:5)*2", "=SUM(A1:A5)*2"},
        {"IF(1:1>0,ERROR,1:1)", "=IF(A1>0,\"Грешка\",A1)"},
    };
    for (const auto& [formula, sheet] : cases)
        EXPECT_EQ(SheetFormula(formula, firm), sheet) << formula;
    EXPECT_EQ(SheetFormula("1:1+D602", firm), std::nullopt);
    EXPECT_EQ(SheetFormula("SD411;", firm), std::nullopt);
}

} // namespace sheet_formula_test
} // namespace designer
