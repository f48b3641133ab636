// The breakdown prints the dispatcher opens: the reprint of a posted breakdown by its number
// (3/338/3383) and the preliminary breakdown of a recipe before any document (3/333/3332).
#pragma once
#include <optional>
#include <string>

namespace trade {

// Asks the number over the register MRazpad and prints the breakdown with
// printing::PrintBreakdownDocument; a number not in the register says "Няма такъв номер
// Документ". Title is the menu caption.
void ReprintBreakdownDocument(const std::string& Title);

// Asks the article, its recipe, the quantity and the delivery price, then previews the recipe's
// needs for that quantity in TPrnPredRazpadF.
void PrintPreliminaryBreakdown(const std::string& Title);

// A typed quantity or price as a number: the system's float conversion of the trimmed text;
// none for anything else ("2,5x", "", "1e999").
std::optional<double> TypedNumber(const std::string& text);

} // namespace trade
