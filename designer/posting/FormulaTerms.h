// The tokens of report formulas: the tokenizer and the class tests of an operand (label, number,
// firm-data keyword, account term, cell name), shared by the checker, the interpreter and the
// windows of the report designer.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace designer {

// The next token of text from position (1-based, in bytes), which it moves past the token; an
// empty token at the end of the text.
std::string GetString(std::string_view text, int& position);

bool IsLabelToken(std::string_view token);
// "ERROR", or a number of the program's float-from-text with "." as the decimal point.
bool IsNumberToken(std::string_view token);
bool IsFirmKeyword(std::string_view token);
bool IsAccountTerm(std::string_view token);
bool IsCellName(std::string_view token);
// "Label", "NumberLiteral", "Id", "SSM" or "Kletka"; the token itself when of no operand class.
std::string PreobrazuvaString(std::string_view token);
// Whether any of the five class tests holds.
bool IsOperand(std::string_view token);

// The number a value text reads as ("." decimal point), nullopt when it is not a number.
std::optional<double> NumberOf(std::string_view text);
// (column, row) of a cell name.
std::optional<std::pair<int, int>> CellOf(std::string_view name);
std::string CellName(int col, int row);

} // namespace designer
