// The budget section formulas: precedence, parentheses, operands rounded to the amount
// decimals, missing designations, and the failures that stop a recalculation.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bank/posting/BudgetFormula.h"
#include "platform/data/MemTable.h"

namespace bank {
namespace {

// Runs formulas through EvalBujFormula and its helpers and compares the results with fixed
// numbers. Rows stands in for the budget table: it maps a designation to an amount and returns
// nullopt for an unknown one. Later tests read a MemTable instead, or call the single-operator and
// operand-listing helpers directly.
std::optional<double> Rows(const std::string& ozn) {
    static const std::map<std::string, double> rows = {
        {"R1", 1000}, {"R2", 400}, {"R3", 2}, {"R4", 0}, {"N", -50}, {"R5", 1.005}, {"R6", 3}};
    const auto it = rows.find(ozn);
    return it == rows.end() ? std::nullopt : std::optional<double>(it->second);
}

TEST(BudgetFormula, ComputesByPrecedenceOverNamedRows) {
    // A missing name counts as 0, so R1-R9 is 1000, and 5 is looked up as a name, not a literal.
    // R5 (1.005) enters as 1.01; R1/R6 gives 333.34 because the third decimal rounds up. An
    // unclosed parenthesis is accepted.
    const std::pair<const char*, double> cases[] = {
        {"R1-R2", 600},
        {"R1-R2-R3", 598},
        {"R1-R2*R3", 200},
        {"R1-R9", 1000},
        {"R1*(R2+R3)", 402000},
        {"(R2+R3)*R1", 402000},
        {"(R1+N)", 950},
        {" R1 - R2 ", 600},
        {"", 0},
        {"R1/R3/R3", 250},
        {"-R1+R2", -600},
        {"((R1))-(R2)", 600},
        {"R1*(R2", 400000},
        {"()", 0},
        {"5", 0},
        {"R5+R1", 1001.01},
        {"R1/R6", 333.34},
        {"R1*-R3", -2000},
    };
    for (const auto& [formula, value] : cases)
        EXPECT_DOUBLE_EQ(EvalBujFormula(formula, &Rows, 2), value) << formula;
}

TEST(BudgetFormula, RefusesWhatCannotBeComputed) {
    // Zero divisors fail whether stored (R4) or computed (R2-R2); the others lack an operand or
    // have a stray parenthesis.
    for (const char* formula : {"R1/R4", "R1/(R2-R2)", "R1-", "R1*", "R1)", "R1*/R2", "(R1+)"})
        EXPECT_THROW(EvalBujFormula(formula, &Rows, 2), BujFormulaError) << formula;
}

TEST(BudgetFormula, OneOperatorOnAmountTexts) {
    EXPECT_DOUBLE_EQ(BujFormulaOp("10", '*', "2,5"), 25);
    EXPECT_DOUBLE_EQ(BujFormulaOp("1 234,5", '+', "1"), 1235.5);
    EXPECT_DOUBLE_EQ(BujFormulaOp("10", '-', ""), 10);
    EXPECT_DOUBLE_EQ(BujFormulaOp("10", '/', "4"), 2.5);
    // An unknown operator yields 0 instead of throwing.
    EXPECT_DOUBLE_EQ(BujFormulaOp("10", '%', "4"), 0);
    EXPECT_THROW(BujFormulaOp("10", '/', "0"), BujFormulaError);
}

TEST(BudgetFormula, FindsRowsByYearAndDesignationOrByDesignationAlone) {
    data::MemTable t;
    t.AddFieldDef("God", data::FieldType::Integer);
    t.AddFieldDef("OZN", data::FieldType::String, 10);
    t.AddFieldDef("BUJSUM", data::FieldType::Float);
    t.CreateDataSet();
    t.AppendRecord({data::Value(2023), data::Value("R1"), data::Value(5.0)});
    t.AppendRecord({data::Value(2024), data::Value("R1"), data::Value(1000.0)});
    t.AppendRecord({data::Value(2024), data::Value("R2"), data::Value(400.0)});
    EXPECT_DOUBLE_EQ(EvalBujFormula("R1-R2", t, "God;OZN", "2024", "BUJSUM", 2), 600);
    EXPECT_DOUBLE_EQ(EvalBujFormula("R1-R2", t, "God;OZN", "2023", "BUJSUM", 2), 5);
    // Without the year the first R1 in the table wins, the 2023 one: 5 - 400 = -395.
    EXPECT_DOUBLE_EQ(EvalBujFormula("R1-R2", t, "OZN", "", "BUJSUM", 2), -395);
}

TEST(BudgetFormula, ListsTheNamedDesignations) {
    EXPECT_EQ(BujFormulaOperands("R1-(R2*R1)+ R3"), (std::vector<std::string>{"R1", "R2", "R3"}));
}

} // namespace
} // namespace bank
