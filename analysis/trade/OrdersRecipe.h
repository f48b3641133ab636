// The recipe panel of the orders analysis: the recipe of a level row's article (the code before
// its last "." when the row names a batch) with its needs, read from the firm's recipes.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"

namespace analysis {

struct OrdersRecipe {
    std::string Number, Name, Description, Colour;
    // NEEDID, NEED_TEXT, NEED_KOLBRUTTO, Mrka, DESC in the lines' order; null when the lines
    // could not be read.
    std::unique_ptr<data::MemTable> Needs;
};

// The article's own code of a batch code ("M1.B7" → "M1").
std::string RecipeArticle(const std::string& code);

// The recipe `recipe` of the article of `code`; the colour's name only when `withColour` (the
// goods level). A recipe that is not found leaves the texts empty.
OrdersRecipe LoadOrdersRecipe(const std::string& code, const std::string& recipe, bool withColour);

// The needs' column captions: "Код дамаска", "Наименование", "Кол-во", "Мярка", "Описание /
// Забележки".
void CaptionRecipeNeeds(data::MemTable& needs);

} // namespace analysis
