// The questions of the text import's document kinds about a customer or article the firm lacks,
// in an import the user runs: each answer either leads to the card (chosen, or made in its
// window) or leaves the document out.
#pragma once
#include <string>

namespace exchange::import_lines {

// How many times a card is asked for before the document is left out.
inline constexpr int kMaxCardQuestions = 20;

// The customer question: Yes picks a customer from the list into number, Retry opens a new
// customer card with number and name; true when the lookup is to be made again, false when the
// document is skipped (Cancel, "Пропусни документа" or the box closed).
bool AskForCustomer(std::string& number, const std::string& document, const std::string& name);

// The missing article's message: OK opens a new article card with code and name; true when the
// lookup is to be made again, false when the document is skipped ("Пропусни документа").
bool AskForArticle(const std::string& code, const std::string& name);

} // namespace exchange::import_lines
