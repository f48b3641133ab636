// The print of the recipes that use a material ("Рецепти съдържащи материал:"), as the
// replacement window lists them.
#pragma once
#include <string>
#include <vector>

namespace production {

struct RecipeListRow {
    std::string Product, ProductName, Recipe, RecipeName;
    double Kol = 0;
    std::string Unit;
};

// The list in a preview (A4); nothing is shown for an empty list. The material's code and name
// are printed as they are.
void PrintRecipeList(const std::string& material, const std::string& materialName,
                     const std::vector<RecipeListRow>& rows);

} // namespace production
