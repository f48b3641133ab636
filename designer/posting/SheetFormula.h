// A report formula as a spreadsheet formula, for the viewer's workbook export.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace designer {

// The spreadsheet column letters of a column: 1 A ... 26 Z, 27 AA, 28 AB ...; empty below 1.
std::string ColumnLetters(int col);

// Cell names as A1 references ("=" first), "\" as "/", the "," after SUM as ":", firm keywords
// as their values, "ERROR" as "Грешка" in quotes, the closing ";" left out. nullopt for a
// formula with an account term: the shown value is exported instead.
std::optional<std::string>
SheetFormula(std::string_view formula,
             const std::function<std::string(const std::string& keyword)>& keywordValue);

} // namespace designer
