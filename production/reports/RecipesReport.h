// The recipes report (3/333/3331): the recipes of a product, or of every product whose code holds
// a part, with their lines by resource kind (TRecRUF).
#pragma once
#include <string>

#include "production/reports/ProductionListLayout.h"

namespace production {

class TRecRUF : public ProductionListLayout {
public:
    explicit TRecRUF(ui::Component* owner);
};

// One recipe when Recipe is given; with ByPartOfCode every product whose code contains Product.
// False, with "Няма данни !", when there is none.
bool PrintRecipes(const std::string& Product, const std::string& Recipe, bool ByPartOfCode);
void RunRecipesReport();

void RegisterRecipesReport();

} // namespace production
