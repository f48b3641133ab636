// The formula check: a recursive-descent parser of the statement grammar over the token classes,
// then the conversion to postfix by operator priorities.
#include "designer/posting/Analiz.h"

#include <cstddef>

#include "designer/posting/FormulaTerms.h"
#include "platform/core/Text.h"

namespace designer {

namespace {

// Shared by the character check and the grammar check; the conversion to postfix sets messages of
// its own.
constexpr const char* kSyntaxError = "Синтактична грешка.";
// Stack entry for a parenthesis with a sign before it. It keeps the pending negation until the
// matching ")" writes "NEG".
constexpr const char* kNegatedOpen = "-(";

bool AllowedChar(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    return std::string_view("\t #$%()*+,-./:;<=>@[\\]_").find(static_cast<char>(c)) !=
           std::string_view::npos;
}

// The shortest formula is one operand and its ";", so empty text and a single character fail at
// once.
bool CharactersAllowed(std::string_view text) {
    if (text.size() <= 1)
        return false;
    for (char c : text)
        if (!AllowedChar(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Statement  := MAX(S,S) | MIN(S,S) | IF(Cond,S,S) | ABS(S) | SUM(Kletka,Kletka) | Expr
// Condition  := Expr op Expr
// Expr       := Expr + Term | Expr - Term | Term
// Term       := Term * Factor | Term \ Factor | Factor
// Factor     := - Signed | Value
// Signed     := SSM | NumberLiteral | ( Statement )
// Value      := SSM | NumberLiteral | Kletka | ( Statement )
class StatementParser {
public:
    // Expects token classes such as "NumberLiteral", not the token texts, with the closing ";" as
    // last symbol.
    explicit StatementParser(std::vector<std::string> symbols) : s_(std::move(symbols)) {}

    // An "Id" is accepted just as a whole statement, since no grammar rule below takes one.
    // Otherwise all symbols must be used up, so anything left behind the ";" fails.
    bool Formula() {
        if (Peek() == "Id")
            return s_.size() == 2 && s_[1] == ";";
        return Statement() && Take(";") && at_ == s_.size();
    }

private:
    // Past the end it gives an empty string, which matches none of the symbols asked for, so the
    // rules need no bounds checks. The string is static because a reference to it is returned.
    const std::string& Peek() const {
        static const std::string end;
        return at_ < s_.size() ? s_[at_] : end;
    }
    // Moves on only after a match, so alternatives can be tried in a row with ||. Nothing steps
    // back after a partial match: a rule that fails midway fails the whole statement.
    bool Take(std::string_view symbol) {
        if (Peek() != symbol)
            return false;
        ++at_;
        return true;
    }

    // Functions are recognised here and not in Factor, so inside an expression they need
    // parentheses: "1+(MAX(1,2))" passes, "1+MAX(1,2)" does not.
    bool Statement() {
        if (Take("MAX") || Take("MIN"))
            return Take("(") && Statement() && Take(",") && Statement() && Take(")");
        if (Take("IF"))
            return Take("(") && Condition() && Take(",") && Statement() && Take(",") &&
                   Statement() && Take(")");
        if (Take("ABS"))
            return Take("(") && Statement() && Take(")");
        if (Take("SUM"))
            return Take("(") && Take("Kletka") && Take(",") && Take("Kletka") && Take(")");
        return Expr();
    }
    bool Condition() {
        if (!Expr())
            return false;
        const std::string& op = Peek();
        if (op != ">" && op != "<" && op != "<=" && op != ">=" && op != "=" && op != "<>")
            return false;
        ++at_;
        return Expr();
    }
    // The left-recursive rule is written as a loop; a direct call to itself would recurse without
    // taking a symbol.
    bool Expr() {
        if (!Term())
            return false;
        while (Take("+") || Take("-"))
            if (!Term())
                return false;
        return true;
    }
    bool Term() {
        if (!Factor())
            return false;
        while (Take("*") || Take("\\"))
            if (!Factor())
                return false;
        return true;
    }
    // Kletka is missing after the minus: a negated cell has to stand in parentheses, and a second
    // minus directly after the first is refused.
    bool Factor() {
        if (Take("-"))
            return Take("SSM") || Take("NumberLiteral") || Parenthesised();
        return Take("SSM") || Take("NumberLiteral") || Take("Kletka") || Parenthesised();
    }
    bool Parenthesised() { return Take("(") && Statement() && Take(")"); }

    std::vector<std::string> s_;
    std::size_t at_ = 0;
};

// Decides what ToPostfix takes off its stack. ";" and the opening parentheses rank below all
// operators, so an incoming operator stops at them. Zero marks the rest: operands, ")" and ",".
int Priority(std::string_view t) {
    if (t == ";")
        return 1;
    if (t == "(" || t == kNegatedOpen)
        return 2;
    if (t == ">" || t == "<" || t == "<=" || t == ">=" || t == "=" || t == "<>")
        return 3;
    if (t == "MAX" || t == "MIN" || t == "IF" || t == "ABS" || t == "SUM")
        return 4;
    if (t == "+" || t == "-")
        return 5;
    if (t == "*" || t == "\\")
        return 6;
    return 0;
}

// Function names count as operators too, so they wait on the stack and are written after their
// arguments.
bool IsOperator(std::string_view t) {
    return Priority(t) >= 3;
}

// A minus is a sign at the start and after an operator, "(", "," or ";"; after an operand or ")"
// it subtracts.
bool SignFollows(std::string_view previous) {
    return previous.empty() || previous == ";" || previous == "*" || previous == "\\" ||
           previous == "+" || previous == "-" || previous == "(" || previous == "," ||
           Priority(previous) == 3;
}

bool IsOpening(std::string_view t) {
    return t == "(" || t == kNegatedOpen;
}

// The postfix form of the whole text; false with the message on failure.
bool ToPostfix(std::string_view text, std::vector<std::string>& out, std::string& error) {
    out.clear();
    // The ";" at the bottom ranks lowest, so no operator removes it, and it stays there as the end
    // mark for each statement in turn.
    std::vector<std::string> stack{";"};
    std::string previous;
    int position = 1;
    // Writes out stack entries until one satisfies stop and leaves that one in place; false means
    // that the stack ran empty without it.
    auto moveUntil = [&](auto stop) {
        while (!stack.empty() && !stop(stack.back())) {
            out.push_back(stack.back());
            stack.pop_back();
        }
        return !stack.empty();
    };
    for (;;) {
        std::string token = core::UpperCase(GetString(text, position));
        if (token.empty())
            break;
        // A sign joins the next token: "-" and "5" become the operand "-5", "-" and "(" the
        // negated opening. "3*-(2+1);" gives 3 2 1 + NEG * ;
        if (token == "-" && SignFollows(previous)) {
            const std::string next = core::UpperCase(GetString(text, position));
            token = next == "(" ? std::string(kNegatedOpen) : "-" + next;
        }
        previous = token == kNegatedOpen ? "(" : token;
        if (IsOperand(token)) {
            out.push_back(token);
            continue;
        }
        if (IsOperator(token)) {
            if (stack.empty()) {
                error = "Липсва операнд пред " + token;
                return false;
            }
            // Taking off equal priorities as well makes operators group from the left: "8-3-2;"
            // becomes 8 3 - 2 - ;
            while (!stack.empty() && Priority(stack.back()) >= Priority(token)) {
                out.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(token);
            continue;
        }
        if (std::string_view("(),*+-;<=>\\").find(token[0]) == std::string_view::npos) {
            error = "Грешна дума " + token;
            return false;
        }
        if (IsOpening(token)) {
            stack.push_back(token);
        } else if (token == ")") {
            if (!moveUntil(IsOpening)) {
                error = "Липсва отваряща скоба";
                return false;
            }
            if (stack.back() == kNegatedOpen)
                out.push_back("NEG");
            // A function name below the parenthesis stays on the stack until a later token moves
            // it: "MAX(1,2);" gives 1 2 MAX ;
            stack.pop_back();
        } else if (token == ",") {
            // Completes one argument by writing out its operators. The opening stays for the next
            // argument, and the comma itself is not stored.
            if (!moveUntil(IsOpening)) {
                error = "Липсва отваряща скоба";
                return false;
            }
        } else if (token == ";") {
            if (!moveUntil([](const std::string& t) { return t == ";"; })) {
                error = "Грешен израз";
                return false;
            }
            out.push_back(";");
        } else {
            error = "Грешна дума " + token;
            return false;
        }
    }
    // More than the bottom ";" left means that operators or parentheses came after the last ";".
    if (stack.size() > 1) {
        error = "Липсва \";\" ";
        return false;
    }
    return true;
}

} // namespace

// Adds the ";" that Formula demands and works in upper case, so keywords match however they are
// typed. A label is accepted by its prefix, before its caption could be split into tokens.
bool StatementAccepted(std::string_view statement) {
    const std::string text = core::UpperCase(statement) + ";";
    if (text.rfind(":LABEL:", 0) == 0)
        return true;
    std::vector<std::string> symbols;
    int position = 1;
    for (;;) {
        const std::string token = GetString(text, position);
        if (token.empty())
            break;
        symbols.push_back(PreobrazuvaString(token));
    }
    return StatementParser(std::move(symbols)).Formula();
}

void Analiz::SetWhodStr(std::string_view text) {
    OK = false;
    ErrStr.clear();
    OPZ.clear();
    // A label statement (":Label:c:r:caption;") is one token, whatever its caption holds.
    const std::string_view statement = core::TrimView(text);
    // Goes ahead of the character check, which would refuse many captions. ":Label:1:2:Total!;" is
    // stored as the label, its case kept, and ";". A text with a further ";" inside takes the
    // ordinary way.
    if (IsLabelToken(statement) && statement.size() > 1 && statement.back() == ';') {
        const std::string_view label = core::TrimView(statement.substr(0, statement.size() - 1));
        if (label.find(';') == std::string_view::npos && !label.empty()) {
            OK = true;
            OPZ = {std::string(label), ";"};
            return;
        }
    }
    OK = CharactersAllowed(text) && text.find(';') != std::string_view::npos;
    std::size_t start = 0;
    // Checks the piece before each ";" and stops at the first refusal. An empty piece, as in ";;",
    // is refused too.
    while (OK) {
        const std::size_t end = text.find(';', start);
        if (end == std::string_view::npos)
            break;
        OK = StatementAccepted(text.substr(start, end - start));
        start = end + 1;
    }
    if (!OK) {
        ErrStr = kSyntaxError;
        return;
    }
    std::string error;
    // The conversion may fail after writing some tokens, so OPZ is emptied again and a failed
    // check leaves no partial postfix.
    if (!ToPostfix(text, OPZ, error)) {
        OK = false;
        ErrStr = error;
        OPZ.clear();
    }
}

} // namespace designer
