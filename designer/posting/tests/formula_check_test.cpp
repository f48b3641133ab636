// The formula check: postfix forms, operand classes, the grammar's refusals and the messages of
// the conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/posting/Analiz.h"
#include "designer/posting/FormulaTerms.h"

namespace designer {
namespace formula_check_test {

using Tokens = std::vector<std::string>;

// Uses EXPECT because gtest's fatal assertions work only in functions returning void. A refused
// formula is therefore reported with its ErrStr, and the caller's comparison still runs on
// whatever OPZ holds.
Tokens Postfix(const std::string& text) {
    Analiz a;
    a.SetWhodStr(text);
    EXPECT_TRUE(a.OK) << text << ": " << a.ErrStr;
    return a.OPZ;
}

// Checks that a refusal leaves OPZ empty as well as OK false, so no partial postfix form remains
// beside the message.
std::string Refusal(const std::string& text) {
    Analiz a;
    a.SetWhodStr(text);
    EXPECT_FALSE(a.OK) << text;
    EXPECT_TRUE(a.OPZ.empty()) << text;
    return a.ErrStr;
}

// Operands keep their order and each operator follows its operands: in 1:1+2:1*3 the product is
// emitted first, giving 2:1 3 * and then +. Equal precedence groups to the left, keywords and
// account terms come out in capitals, and each statement ends with its own ";" token.
TEST(FormulaCheck, AcceptedFormulasGiveTheirPostfixForm) {
    const std::vector<std::pair<std::string, Tokens>> cases = {
        {"MIN(2:1,3:4);", {"2:1", "3:4", "MIN", ";"}},
        {"MAX(1:1,2:1);", {"1:1", "2:1", "MAX", ";"}},
        {"max(1:1,2:1);", {"1:1", "2:1", "MAX", ";"}},
        {"1:1+2:1*3;", {"1:1", "2:1", "3", "*", "+", ";"}},
        {"1:1-2:1-3:1;", {"1:1", "2:1", "-", "3:1", "-", ";"}},
        {"-D411;", {"-D411", ";"}},
        {"2*-5;", {"2", "-5", "*", ";"}},
        {"0-1:1;", {"0", "1:1", "-", ";"}},
        {"IF(1:1>0,1:1\\2:1,0);", {"1:1", "0", ">", "1:1", "2:1", "\\", "0", "IF", ";"}},
        {"IF(1:1+2:1*3>=4:1-5:1,1,0);",
         {"1:1", "2:1", "3", "*", "+", "4:1", "5:1", "-", ">=", "1", "0", "IF", ";"}},
        {"(SUM(1:1,1:5))+1;", {"1:1", "1:5", "SUM", "1", "+", ";"}},
        {"FIRMANAME;", {"FIRMANAME", ";"}},
        {"1:1;2:1+1;", {"1:1", ";", "2:1", "1", "+", ";"}},
        {"m[3]sd411/2*2;", {"M[3]SD411/2", "2", "*", ";"}},
        // A negated parenthesised statement: its value, then NEG.
        {"2*-(3+4);", {"2", "3", "4", "+", "NEG", "*", ";"}},
    };
    for (const auto& [text, opz] : cases)
        EXPECT_EQ(Postfix(text), opz) << text;
}

// Several of these are close to accepted forms: -1:1 is refused while -D411 and 0-1:1 pass, and
// SUM(1:1,1:5)+1 needs parentheses around the SUM. The closing semicolon is required, and an empty
// statement is refused too.
TEST(FormulaCheck, TheGrammarRefusesWhatItDoesNotDerive) {
    for (const char* text :
         {"-1:1;", "SUM(1:1,1:5)+1;", "FIRMANAME+1;", "MAX(1:1,2:1)*2;", ";", "1:1", "1:1+ж;",
          "1:1+\"2\";", "1:1\n+2;", "1:1 > 2:1;", "SUM(1:1,2);", "1:1+;", "1:1;;"})
        EXPECT_EQ(Refusal(text), "Синтактична грешка.") << text;
}

// A label statement is one token as typed, its caption in any letters and with blanks.
TEST(FormulaCheck, ALabelStatementIsOneTokenAsTyped) {
    EXPECT_EQ(Postfix(":label:Aktiv;"), Tokens({":label:Aktiv", ";"}));
    EXPECT_EQ(Postfix(":LABEL:A B;"), Tokens({":LABEL:A B", ";"}));
    // Blanks around the statement and before the semicolon are cut, while those inside the caption
    // stay.
    EXPECT_EQ(Postfix(" :Label:2:3:Стойност по договор ; "),
              Tokens({":Label:2:3:Стойност по договор", ";"}));
    // A semicolon ends the label, so a caption cannot contain one.
    EXPECT_EQ(Refusal(":Label:2:3:a;b;"), "Синтактична грешка.");
}

// PreobrazuvaString returns the token itself when no class fits, which is why INF, NEG and X411
// expect their own text. ERROR counts as a number, and a cell such as 7:2 is told from an account
// term with a colon such as D411/1:50.
TEST(FormulaCheck, OperandClasses) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"7:2", "Kletka"},
        {"2:1", "Kletka"},
        {"1E3", "NumberLiteral"},
        {"ERROR", "NumberLiteral"},
        {"-5", "NumberLiteral"},
        {"M[3]SD411/2", "SSM"},
        {"-D411", "SSM"},
        {"@SK411#", "SSM"},
        {"D411/1:50", "SSM"},
        {"FIRMANAME", "Id"},
        {":LABEL:X", "Label"},
        {"INF", "INF"},
        {"0X10", "0X10"},
        {"NAN", "NAN"},
        {"NEG", "NEG"},
        {"GMSD411", "GMSD411"},
        {"SD411/1/2/3/4/5/6", "SD411/1/2/3/4/5/6"},
        {"SD411/1:2", "SD411/1:2"},
        {"X411", "X411"},
    };
    for (const auto& [token, cls] : cases)
        EXPECT_EQ(PreobrazuvaString(token), cls) << token;
}

TEST(FormulaCheck, TheTokenizerKeepsTermsWholeAndPairsComparisons) {
    const std::string text = "m[3]sd411/2+3:12<=:LABEL:X<>1";
    // Positions count from 1, and GetString moves this variable past each token it returns; an
    // empty string ends the loop.
    int position = 1;
    Tokens got;
    for (std::string t = GetString(text, position); !t.empty(); t = GetString(text, position))
        got.push_back(t);
    // The letters stay as typed here, unlike in the postfix form, and the label stops before the <
    // of the comparison.
    EXPECT_EQ(got, Tokens({"m[3]sd411/2", "+", "3:12", "<=", ":LABEL:X", "<>", "1"}));
}

} // namespace formula_check_test
} // namespace designer
