// Account expressions: the syntax check, values from the firm's turnover tables in both modes,
// lists, the branch word and the corrections.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "ledger/AccountExpressions.h"
#include "testing/FirmModes.h"

namespace ledger {

using namespace common;
namespace account_expressions_test {

// 0 means a valid expression. Order and count matter: five analytics pass and a sixth gives 4, and
// the codes for GM and MG differ. The Cyrillic М before SD411 is refused with the same code as the
// unknown letter X.
TEST(AccountExprCheck, CodesOfTheFirstError) {
    const std::pair<const char*, int> cases[] = {
        {"GM411", 2},     {"MG411", 6},       {"SD-411", 8},    {"411/1/2/3/4/5/6", 4},
        {"411:702/1", 3}, {"4#11", 9},        {"X411", 1},      {"S", 7},
        {"", 10},         {"-", 10},          {"S4D11", 11},    {"411/1/2/3/4/5", 0},
        {"-SD411", 0},    {"@SK411:702", 0},  {"M@SD411/1", 0}, {"n411#", 0},
        {"411/*/5#", 0},  {"411:702:703", 0}, {"МSD411", 1},    {"DK411", 6},
    };
    for (const auto& [expr, code] : cases)
        EXPECT_EQ(CheckAccountExpr(expr), code) << expr;
}

// Gives 411 different figures in the turnover, correspondence, analytic amount and analytic
// quantity tables, so a value shows which table an expression was read from.
class AccountExpr : public testkit::FirmModes {
protected:
    // The session supplies what an expression leaves out: year 2024 when 0 is passed, the branch
    // number, and the masks that set the rounding.
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        common::CurrentSession().CurrentBranch = 3;
        // 411: opening debit 1000, month 1 debit 200, month 2 credit 1500, month 3 debit 100
        Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, DtNach, DtM1, KtM2) VALUES "
             "(2024, '411', 1000, 200, 1500);"
             "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, DtM3) VALUES (2024, '411', 100);"
             "INSERT INTO DbSysA.S_GK_A (Godina, Smetka, KorSm, KtNach, KtM1) VALUES "
             "(2024, '411', '702', 40, 60);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach, KtNach, DtM3) VALUES "
             "(2024, '411', '1', 10, 0, 5), (2024, '411', '2', 0, 30, 0),"
             "(2024, '411', '3', 7, 0, 0);"
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES "
             "(2024, '411', 'S', '5', 12.5);");
    }
};

// S nets and SD or SK takes one side. D411 is 1000 + 200 + 100 = 1300 with the opening, GD411 is
// 300 without it, and M takes March alone. NM411 is the balance before March: 1000 + 200 - 1500 =
// -300.
TEST_P(AccountExpr, ValuesByKindAndFunction) {
    // balance to March: 1000 + 200 - 1500 + 100 = -200
    const std::pair<const char*, double> cases[] = {
        {"411", -200},     {"S411", -200},      {"SD411", 0},        {"SK411", 200},
        {"-SK411", -200},  {"D411", 1300},      {"K411", 1500},      {"G411", -1200},
        {"GD411", 300},    {"M411", 100},       {"MK411", 0},        {"N411", -200},
        {"NG411", 1000},   {"NM411", -300},     {"NGK411", 0},       {"411#", -200},
        {"K411:702", 100}, {"@SK411:702", 100}, {"G@SK411:702", 60}, {"M@SD411/1", 5},
        {"@SD411", 22},    {"@SK411", 30},      {"411/2", -30},      {"411/*/5#", 12.5},
        {"sd411/1", 15},   {"SD-411", 0},       {"GM411", 0},        {"X411", 0},
    };
    // With @ each analytic is split by side first: 15 of 411/1 and 7 of 411/3 give 22 debit, and
    // 411/2 gives 30 credit. Expressions that fail the check, such as GM411, evaluate to 0.
    for (const auto& [expr, value] : cases)
        EXPECT_DOUBLE_EQ(EvalAccountExpr(expr, 3, 0, true), value) << expr;
}

TEST_P(AccountExpr, MinusInsideIsReadOnlyWhenAllowed) {
    EXPECT_DOUBLE_EQ(EvalAccountExpr("411-", 3, 2024, true), 0);
    common::CurrentSession().AccountExprMinusAllowed = true;
    // The balance to March is -200, so the leading minus turns it into 200.
    EXPECT_DOUBLE_EQ(EvalAccountExpr("-411", 3, 2024, true), 200);
    common::CurrentSession().AccountExprMinusAllowed = false;
}

TEST_P(AccountExpr, ListsSumRoundedItems) {
    // 200 credit balance of 411 plus 100 credit against 702.
    EXPECT_DOUBLE_EQ(SumAccountExprList("SK411,K411:702", 3, 0, false), 300);
    EXPECT_DOUBLE_EQ(SumAccountExprList("", 3, 0, false), 0);
}

// KLON is replaced by the session's branch, 3, only while the setting is "True"; otherwise the
// text passes unchanged.
TEST_P(AccountExpr, BranchWordStandsForTheBranch) {
    SetNastr(4, 802, 700, 15, "True");
    EXPECT_EQ(ReplaceBranchWord("411/KLON"), "411/3");
    CheckAccountExprList("411/KLON", "Актив");
    EXPECT_TRUE(driver_.Messages().empty());
    ShowAccountExprValue("411/KLON");
    ASSERT_FALSE(driver_.Messages().empty());
    // The value is that of 411/3, whose opening is 7, but the message quotes the expression as the
    // user wrote it.
    EXPECT_EQ(driver_.Messages().back().Text, "Стойността на '411/KLON' e 7.00");
    SetNastr(4, 802, 700, 15, "False");
    EXPECT_EQ(ReplaceBranchWord("411/KLON"), "411/KLON");
}

TEST_P(AccountExpr, ListCheckWarnsPerItem) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    CheckAccountExprList("411,GM411", "Актив");
    ASSERT_EQ(driver_.Messages().size(), 1u);
    // Items are counted from 1, and the valid first item adds no warning of its own.
    EXPECT_EQ(driver_.Messages()[0].Text,
              "Грешка във 2 елемент на поле Актив:\n\rНе е възможно да се искат и годишни и "
              "месечни данни");
}

// A correction is found by the account part without the function letters: the one for 411 applies
// to SK411. It either scales the value or puts another expression in its place.
TEST_P(AccountExpr, CorrectionsScaleOrReplace) {
    Exec("INSERT INTO DBSys.SKor VALUES ('411', 'c0.5'), ('411:702', 'K411:XX'),"
         "('411/1', 'cx');");
    // The balance of 200 is scaled by 0.5.
    EXPECT_DOUBLE_EQ(EvalCorrectedExpr("SK411", 3, "", "", 0, false), 100);
    // XX in the replacing expression becomes 702, so K411:702 is evaluated: 40 + 60 = 100.
    EXPECT_DOUBLE_EQ(EvalCorrectedExpr("K411:702", 3, "XX", "702", 0, false), 100);
    // The text after c is not a number, and the result is 0 instead of the uncorrected 15.
    EXPECT_DOUBLE_EQ(EvalCorrectedExpr("411/1", 3, "", "", 0, false), 0);
    EXPECT_DOUBLE_EQ(EvalCorrectedExpr("K412", 3, "", "", 0, false), 0);
    EXPECT_DOUBLE_EQ(SumCorrectedExprList("SK411,K411:702", 3, "XX", "702", 0, false), 200);
}

TEST_P(AccountExpr, KindOfRowsAndRoundingFollowTheSession) {
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach) VALUES (2024, '411', 2, 50);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach) VALUES (2024, '412', '1', "
         "1.234);");
    common::CurrentSession().AccountExprBelS = 2;
    // Only the row with BelS 2 is read, so the -200 of the other row plays no part.
    EXPECT_DOUBLE_EQ(EvalAccountExpr("411", 3, 0, true), 50);
    // Back to 0 before 412 is read, as its row was inserted without a BelS of 2.
    common::CurrentSession().AccountExprBelS = 0;
    // The value is rounded upwards at the mask's last decimal: 1.234 gives 1.24 here and 1.3 with
    // one decimal, where rounding to nearest would give 1.23 and 1.2.
    EXPECT_DOUBLE_EQ(EvalAccountExpr("412/1", 3, 0, true), 1.24);
    common::CurrentSession().AmountMask = "0.0";
    EXPECT_DOUBLE_EQ(EvalAccountExpr("412/1", 3, 0, true), 1.3);
}

TEST_P(AccountExpr, LetterCaseByTheSharedOrTheWorkstationsSetting) {
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, DtNach, KtM1) VALUES "
         "(2024, '413', 1000, 1200);");
    // 1000 - 1200 leaves 200 on the credit side, so the small letters were read as the function
    // SK.
    EXPECT_DOUBLE_EQ(EvalAccountExpr("sk413", 1, 2024, true), 200);
    EXPECT_DOUBLE_EQ(EvalAccountExpr("sk413", 1, 2024, false), 200);
    EXPECT_DOUBLE_EQ(EvalAccountExpr("NG413", 1, 2024, true), 1000);
    EXPECT_DOUBLE_EQ(EvalAccountExpr("GM413", 1, 2024, true), 0);
    // The firm keeps the letters as written: "sk" is no function.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, 380, 3712, 9, "
         "'True')");
    // The same expression now fails as an unknown function, and its value falls to 0.
    EXPECT_DOUBLE_EQ(EvalAccountExpr("sk413", 1, 2024, true), 0);
}

PELVA_BOTH_MODES(AccountExpr);

} // namespace account_expressions_test
} // namespace ledger
