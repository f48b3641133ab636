// Layout expressions: the found-value formula of the comparison sheet, operators and functions,
// running totals, and the errors a layout author sees.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/report/Expression.h"

namespace report {
namespace expression_test {

// Booked quantity Amount and value Price2, found quantity Price, supplied Value.
class ExpressionTest : public ::testing::Test {
protected:
    // Runs anew before each test. The four records take different paths through the formulas: an
    // ordinary one, one with Price2 zero, one with Amount zero to divide by, and one with a null
    // Res1.
    void SetUp() override {
        table.Name = "Table1";
        table.AddFieldDef("Amount", data::FieldType::Float);
        table.AddFieldDef("Price2", data::FieldType::Float);
        table.AddFieldDef("Price", data::FieldType::Float);
        table.AddFieldDef("Value", data::FieldType::Float);
        table.AddFieldDef("Res1", data::FieldType::String, 10);
        table.AddFieldDef("Name", data::FieldType::String, 40);
        table.CreateDataSet();
        table.AppendRecord({10.0, 50.0, 7.0, 0.0, "False", "Болт"});
        table.AppendRecord({4.0, 0.0, 4.0, 12.0, "True", "гайка"});
        table.AppendRecord({0.0, 30.0, 5.0, 0.0, "False", "шайба"});
        table.AppendRecord({8.0, 40.0, 8.0, 0.0, data::Value(), "винт"});
        // Leaves the first record current, so a test that does not move sees Amount 10, Price2 50
        // and Price 7.
        table.First();
        scope.AddDataSet("Table1", &table);
    }

    // Takes a text through all three stages: the constructor parses it, Bind finds its names in
    // the scope, and Evaluate works on the current record.
    ExprValue Eval(const std::string& text) {
        Expression e(text);
        e.Bind(scope);
        return e.Evaluate();
    }

    // The scope is given a pointer to this table. Declared before the scope, the table is
    // destroyed after it.
    data::MemTable table;
    ExprScope scope;
};

TEST_F(ExpressionTest, FoundValueFormulaGivesEachRowsValueAndNothingWhereTheQuantityIsZero) {
    Expression e("IF(Table1.Price2<>0,Table1.Price*Table1.Price2/Table1.Amount,"
                 "Table1.Price2-Table1.Value)");
    e.Bind(scope);
    // One Bind serves all four records, because field values are read at each Evaluate and not
    // when binding.
    std::vector<ExprValue> got;
    for (table.First(); !table.Eof(); table.Next())
        got.push_back(e.Evaluate());
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].IsNumber());
    EXPECT_DOUBLE_EQ(got[0].NumberValue(), 35);  // 7 * 50 / 10
    EXPECT_DOUBLE_EQ(got[1].NumberValue(), -12); // no booked value: 0 - 12
    EXPECT_TRUE(got[2].IsEmpty());               // booked quantity 0: no value, no fault
    // An empty value prints as nothing even with a mask, where a zero would print as 0.00.
    EXPECT_EQ(got[2].ToText("#,##0.00"), "");
    EXPECT_DOUBLE_EQ(got[3].NumberValue(), 40);
}

TEST_F(ExpressionTest, OperatorsAndFunctions) {
    // Each expression is evaluated on the first record. Arithmetic binds tighter than comparison:
    // Price - Amount<0 is 7 - 10 = -3, and -3 < 0 prints True.
    struct Case {
        const char* expr;
        const char* text; // the value's printed form
    };
    const Case cases[] = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"10 / 4", "2.5"},
        {"-Table1.Price + 1", "-6"},
        {"Table1.Price - Table1.Amount<0", "True"},
        {"IF(Table1.Price - Table1.Amount<0,Table1.Price - Table1.Amount,0.0)", "-3"},
        {"IF(Table1.Price - Table1.Amount>0,Table1.Price - Table1.Amount,0.0)", "0"},
        {"Price * 2", "14"}, // a bare field name
        {"'Стр. ' + 3", "Стр. 3"},
        {"Table1.Name + ' - ' + Table1.Res1", "Болт - False"},
        {"Table1.Res1='True'", "False"},
        {"NOT (1 = 1) OR 2 >= 2 AND 'a' <> 'b'", "True"},
        {"1 = 1 AND NOT 1 > 2", "True"},
        {"UPPER(Table1.Name)", "БОЛТ"},
        {"COPY('Сметка 411', 1, 6)", "Сметка"},
        {"COPY(Table1.Name, 2, 10)", "олт"},
        {"STR(Table1.Price2 / 4)", "12.5"},
        {"FORMATNUMERIC('#,##0.00', 1234.5)", "1 234.50"},
        {"FORMATNUMERIC('#0', Table1.Price2)", "50"},
        {"FORMATNUMERIC('%2.5n', 1234.5)", "1 234.50000"},
        {"FORMATNUMERIC('%2.2n', -0.5)", "-0.50"},
        {"FORMATNUMERIC('%6.1f', 2)", "   2.0"},
        {"FORMATNUMERIC('%d', 7.6)", "8"},
        {"POS('!', '4500!12')", "5"},
        {"POS('!', '4500')", "0"},
        {"COPY('4500!12', POS('!', '4500!12') + 1, 200)", "12"},
        {"'It''s'", "It's"},
        {"\"двойни\" + ' кавички'", "двойни кавички"},
        {"1.5e2", "150"},
        {"sum(Table1.Price)", "0"}, // no record added yet
        {"IF(5/0 > 1, 'да', 'не')", ""},
        {"5/0 + 1", ""},
        {"'x' + 5/0", "x"},
    };
    // The text functions count from 1 and in characters, not bytes: COPY from 2 turns "Болт" into
    // "олт", and POS gives 0 when nothing is found. Division by zero yields an empty value that
    // carries through arithmetic and comparison, while joining it to a text adds nothing.
    for (const Case& c : cases)
        EXPECT_EQ(Eval(c.expr).ToText(), c.text) << c.expr;
}

TEST_F(ExpressionTest, SumAndCountRunOverTheRecordsFedAndStartAgainWhenReset) {
    // By record this gives 50 / 10 * 7 = 35, then Value 12 because Price2 is 0, then an empty
    // value from 30 / 0, then 40 / 8 * 8 = 40.
    Expression e("SUM(IF(Table1.Price2 <> 0,Table1.Price2 / Table1.Amount * Table1.Price,"
                 "Table1.Value))");
    // Without an argument COUNT counts every record fed; with one it counts only those where the
    // argument has a value.
    Expression n("COUNT");
    Expression withValue("COUNT(Table1.Res1)");
    for (Expression* x : {&e, &n, &withValue})
        x->Bind(scope);
    for (table.First(); !table.Eof(); table.Next())
        for (Expression* x : {&e, &n, &withValue})
            x->Aggregate();
    // 35 + 12 + (division by zero adds nothing) + 40
    EXPECT_DOUBLE_EQ(e.Evaluate().NumberValue(), 87);
    // Evaluate only reads the running total. Aggregate is what adds the current record, so
    // evaluating does not count anything twice.
    EXPECT_DOUBLE_EQ(n.Evaluate().NumberValue(), 4);
    EXPECT_DOUBLE_EQ(withValue.Evaluate().NumberValue(), 3); // one row has no Res1
    e.ResetAggregates();
    EXPECT_DOUBLE_EQ(e.Evaluate().NumberValue(), 0);
    // Still true after the reset: it tells whether the expression contains an aggregate, not
    // whether anything has been added. It needs no Bind either, as the next line shows.
    EXPECT_TRUE(e.HasAggregates());
    EXPECT_FALSE(Expression("1+1").HasAggregates());
}

TEST_F(ExpressionTest, ParseErrorsNameTheExpressionAndWhatIsWrong) {
    struct Case {
        const char* expr;
        const char* part; // expected in the message
    };
    // These errors come from the constructor alone. Nothing is bound, so field names play no part
    // in them.
    const Case cases[] = {
        {"IF(Table1.Price2<>0,Table1.Price", "\")\""},
        {"1 +", "свършва неочаквано"},
        {"'незатворен", "незатворен текст"},
        {"FOO(1)", "непозната функция FOO"},
        {"IF(1,2)", "функцията IF приема 3"},
        {"SUM(SUM(Table1.Price))", "не може да е вътре"},
        {"1 ? 2", "непознат знак \"?\""},
        {"(1 + 2) 3", "неочакван текст \"3\""},
        {"Table1.Price # 2", "непознат знак"},
    };
    for (const Case& c : cases) {
        try {
            Expression e(c.expr);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.expr;
        } catch (const core::Error& err) {
            const std::string msg = err.Message();
            // The message must quote the whole expression, so that a layout author can find it
            // among many.
            EXPECT_NE(msg.find(std::string("\"") + c.expr + "\""), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.part), std::string::npos) << msg;
        }
    }
}

TEST_F(ExpressionTest, UnknownNamesAndTextsUsedAsNumbersAreClearErrors) {
    Expression unknown("Table1.NoSuchField + 1");
    try {
        // The text parses without fault; the missing field comes to light only when names are
        // looked up.
        unknown.Bind(scope);
        ADD_FAILURE() << "bound an unknown field";
    } catch (const core::Error& e) {
        EXPECT_NE(e.Message().find("Table1.NoSuchField"), std::string::npos) << e.Message();
    }
    // Table1 does have a Price, but a name with a data set in front is not looked up in another
    // one.
    EXPECT_THROW(Expression("Other.Price").Bind(scope), core::Error);

    Expression text("Table1.Name * 2");
    // Outside the try block on purpose: binding a text field into a multiplication is accepted,
    // and the error comes only when the value "Болт" is used as a number.
    text.Bind(scope);
    try {
        text.Evaluate();
        ADD_FAILURE() << "multiplied a text";
    } catch (const core::Error& e) {
        EXPECT_NE(e.Message().find("\"Болт\" не е число"), std::string::npos) << e.Message();
    }
}

TEST_F(ExpressionTest, VariablesAnswerBeforeFieldsAndBlankTextIsNoExpression) {
    int page = 3;
    // The scope keeps a function, not a value. It refers to the local page, which must outlive
    // every Evaluate that calls it.
    scope.SetVariable("PAGENUMBER", [&page] { return ExprValue::Number(page); });
    Expression e("'Page No. ' + PAGENUMBER");
    e.Bind(scope);
    EXPECT_EQ(e.Evaluate().ToText(), "Page No. 3");
    // The new number shows without another Bind, because the function is called at each
    // evaluation.
    page = 4;
    EXPECT_EQ(e.Evaluate().ToText(), "Page No. 4");

    // Spaces alone are accepted by the parser, where an unfinished text such as "1 +" is an error.
    // The result is an empty value, even without a Bind.
    Expression blank("   ");
    EXPECT_TRUE(blank.IsBlank());
    EXPECT_TRUE(blank.Evaluate().IsEmpty());
}

} // namespace expression_test
} // namespace report
