// The check of a report formula: its characters, each statement against the formula grammar,
// then its postfix form (one token per entry, every statement closed by ";"). A negated
// parenthesised statement is stored as "NEG" after its operand.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace designer {

class Analiz {
public:
    // Runs the whole check; OK, ErrStr and OPZ then hold its outcome.
    void SetWhodStr(std::string_view text);

    bool OK = false;
    std::string ErrStr;
    std::vector<std::string> OPZ;
};

// Whether one statement (without its ";") matches the grammar; a label statement always does.
bool StatementAccepted(std::string_view statement);

} // namespace designer
