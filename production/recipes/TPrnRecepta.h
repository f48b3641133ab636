// The recipe's preview "Преглед на рецепта": the product and the recipe in the title, one line per
// recipe line (number, kind, code, name, quantity, unit price, value, unit) and the sum of the
// values. NeedsTB mirrors the recipe window's lines.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "production/recipes/RecipeLines.h"

namespace production {

// The fields of the preview table, empty.
void MakeNeedsTable(data::MemTable& table);
// One row of the preview table from a line.
void AppendNeedsRow(data::MemTable& table, const RecipeLine& line);

class TPrnRecepta : public ui::Form {
public:
    explicit TPrnRecepta(ui::Component* owner);

    data::MemTable NeedsTB;
    std::string Product, Recepta;
    report::Report QRep{this, "QRep"};
    report::QRLabel *ProductL = nullptr, *ReceptaL = nullptr;
};

// The preview of the lines, ordered by line number (byGroup false) or by group, subgroup and
// kind; Product and Recepta as the title shows them.
void PreviewRecipe(const data::MemTable& needs, bool byGroup, const std::string& product,
                   const std::string& recepta);

// The preview of a stored recipe (the reprint of a posted recipe document).
void PreviewStoredRecipe(const std::string& product, const std::string& recipe);

} // namespace production
