// The budget section formulas: the text is split into operands and operators, each operand is
// replaced by its row's value, and the result is computed with parentheses first, then "*" and
// "/", then "+" and "-", each from left to right.
#include "bank/posting/BudgetFormula.h"

#include <cstddef>

#include "bank/posting/BudgetAmounts.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace bank {

namespace {

// Evaluates budget formulas in two stages. Split cuts the text at the operator characters, and
// Parser consumes the resulting tokens by recursive descent, Expr calling Term and Term calling
// Factor, all moving one shared position forward. The text has no numeric literals: "10" is looked
// up as a row's designation like any other operand. The table version of EvalBujFormula wraps its
// table in a lookup and hands over to the callback version. BujFormulaOperands uses the same
// Split, so the names it lists are the ones an evaluation asks for.
constexpr std::string_view kOperators = "()*+-/";

struct Token {
    char Op = 0; // 0 for a number
    double Value = 0;
};

// Operands are passed to `operand` trimmed and non-empty, in order; operators as they stand.
template <typename OnOperand, typename OnOperator>
void Split(std::string_view formula, OnOperand operand, OnOperator op) {
    std::string current;
    // Blank text between two operators gives no operand: in "A + (B" nothing is emitted between
    // "+" and "(", so Parser sees the two operators side by side.
    const auto flush = [&] {
        const std::string t = core::Trim(current);
        current.clear();
        if (!t.empty())
            operand(t);
    };
    for (const char c : formula) {
        if (kOperators.find(c) != std::string_view::npos) {
            flush();
            op(c);
        } else {
            current += c;
        }
    }
    // The last operand has no operator after it to trigger the flush.
    flush();
}

class Parser {
public:
    Parser(std::vector<Token> tokens, int decimals)
        : tokens_(std::move(tokens)), decimals_(decimals) {}

    double Run() {
        if (tokens_.empty())
            return 0;
        // Expr stops at the first token it cannot continue with, so in "A)" the ")" is left over
        // and reported.
        const double v = Expr();
        if (pos_ < tokens_.size())
            throw BujFormulaError("Затваряща скоба без отваряща");
        return BudgetRoundUp(v, decimals_);
    }

private:
    bool At(char op) const { return pos_ < tokens_.size() && tokens_[pos_].Op == op; }

    // Looping instead of recursing on the right side keeps equal operators left to right: 10-4-3
    // gives 6-3 = 3, not 10-1 = 9.
    double Expr() {
        double v = Term();
        while (At('+') || At('-')) {
            const char op = tokens_[pos_++].Op;
            const double r = Term();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }

    double Term() {
        double v = Factor();
        while (At('*') || At('/')) {
            const char op = tokens_[pos_++].Op;
            const double r = Factor();
            // Tested on the divisor before dividing. An operand without a row counts as 0, so
            // dividing by an unknown designation ends here too.
            if (op == '/' && r == 0)
                throw BujFormulaError("Деление на нула");
            v = op == '*' ? v * r : v / r;
        }
        return v;
    }

    // Signs are handled here, below "*" and "/", so "A*-B" is valid and "-A*B" negates A before
    // multiplying. "()" counts as 0. The value of a parenthesis is rounded up before the
    // surrounding operators use it. The default case is reached by "*", "/" or ")" standing where
    // an operand is expected.
    double Factor() {
        if (pos_ >= tokens_.size())
            throw BujFormulaError("Формулата завършва с действие");
        const Token t = tokens_[pos_++];
        switch (t.Op) {
        case 0:
            return t.Value;
        case '+':
            return Factor();
        case '-':
            return -Factor();
        case '(': {
            if (At(')')) {
                ++pos_;
                return 0;
            }
            const double v = Expr();
            if (At(')'))
                ++pos_;
            // A "(" without its ")" takes everything after it.
            return BudgetRoundUp(v, decimals_);
        }
        default:
            throw BujFormulaError("Формулата завършва с действие");
        }
    }

    std::vector<Token> tokens_;
    int decimals_;
    std::size_t pos_ = 0;
};

} // namespace

double EvalBujFormula(std::string_view Formula, const BujOperandLookup& Lookup,
                      int AmountDecimals) {
    std::vector<Token> tokens;
    Split(
        Formula,
        [&](const std::string& ozn) {
            // An empty Lookup is allowed and makes each operand 0.
            const auto v = Lookup ? Lookup(ozn) : std::nullopt;
            tokens.push_back({0, v ? BudgetRoundNearest(*v, AmountDecimals) : 0.0});
        },
        [&](char op) {
            tokens.push_back({op, 0});
        });
    return Parser(std::move(tokens), AmountDecimals).Run();
}

double EvalBujFormula(std::string_view Formula, data::DataSet& Table, const std::string& KeyFields,
                      const std::string& KeyYear, const std::string& ValueField,
                      int AmountDecimals) {
    const bool compound = KeyFields.find(';') != std::string::npos;
    // A numeric year is compared as a number; text that is no number is passed to Locate as it
    // stands.
    const auto year = core::TryStrToInt(core::Trim(KeyYear));
    const data::Value yearValue = year ? data::Value(*year) : data::Value(KeyYear);
    const auto lookup = [&](const std::string& ozn) -> std::optional<double> {
        // Locate moves Table to the row that FieldByName then reads, so the caller's current row
        // changes during the evaluation.
        const bool found = compound ? Table.Locate(KeyFields, {yearValue, data::Value(ozn)})
                                    : Table.Locate(KeyFields, {data::Value(ozn)});
        if (!found)
            return std::nullopt;
        return core::ParseAmount(Table.FieldByName(ValueField).AsString());
    };
    return EvalBujFormula(Formula, lookup, AmountDecimals);
}

double BujFormulaOp(std::string_view A, char Op, std::string_view B) {
    // The result is returned unrounded, unlike that of EvalBujFormula.
    const double a = core::ParseAmount(A), b = core::ParseAmount(B);
    switch (Op) {
    case '*':
        return a * b;
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '/':
        if (b == 0)
            throw BujFormulaError("Деление на нула");
        return a / b;
    default:
        return 0;
    }
}

std::vector<std::string> BujFormulaOperands(std::string_view Formula) {
    std::vector<std::string> out;
    Split(
        Formula,
        [&](const std::string& ozn) {
            // Designations are compared exactly, letter case included; "A+B-A" gives A, B.
            for (const auto& o : out)
                if (o == ozn)
                    return;
            out.push_back(ozn);
        },
        [](char) {});
    return out;
}

} // namespace bank
