// Report formulas as spreadsheet formulas.
#include "designer/posting/SheetFormula.h"

#include "designer/posting/FormulaTerms.h"
#include "platform/core/Text.h"

namespace designer {

// Rewrites a report formula token by token as spreadsheet text. Each token is upper-cased and
// classed by PreobrazuvaString, and its class decides what is appended.
std::string ColumnLetters(int col) {
    std::string letters;
    while (col > 0) {
        // Letters have no zero, hence the minus 1: 28 gives "B" and leaves 1, which gives "A", so
        // "AB".
        const int rest = (col - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + rest));
        col = (col - 1) / 26;
    }
    return letters;
}

std::optional<std::string>
SheetFormula(std::string_view formula,
             const std::function<std::string(const std::string& keyword)>& keywordValue) {
    std::string out;
    bool sumComma = false;
    int position = 1;
    // A formula is bounded by its text; each token moves at least one character on.
    for (std::string token = GetString(formula, position); !token.empty();
         token = GetString(formula, position)) {
        const std::string upper = core::UpperCase(token);
        const std::string kind = PreobrazuvaString(upper);
        // One account term gives up the whole formula, whatever was already built.
        if (kind == "SSM")
            return std::nullopt;
        if (kind == "Id") {
            out += keywordValue ? keywordValue(upper) : "";
            continue;
        }
        if (upper == ";")
            continue;
        // Set by the first token that is not a keyword or ";", so keywords alone yield plain text
        // without "=".
        if (out.empty())
            out = "=";
        if (kind == "Kletka") {
            const auto cell = CellOf(upper);
            out += ColumnLetters(cell->first) + std::to_string(cell->second);
        } else if (kind == "NumberLiteral") {
            out += upper == "ERROR" ? "\"Грешка\"" : upper;
        } else if (upper == "SUM") {
            sumComma = true;
            out += upper;
        } else if (upper == "," && sumComma) {
            // Only the first comma after SUM changes: "SUM(1:2,3:4)" becomes "=SUM(A2:C4)".
            sumComma = false;
            out += ":";
        } else if (upper == "\\") {
            out += "/";
        } else {
            out += token;
        }
    }
    return out;
}

} // namespace designer
