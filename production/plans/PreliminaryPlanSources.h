// Where the preliminary plan's products can come from besides typing: the articles sold in a
// period, the open quantities of the customers' orders, and the recipes of a product.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace production {

struct PlanSoldProduct {
    std::string Code; // cut before its last "."
    double Kol = 0;
};

// The articles sold in the period summed by code without batch suffix, by code. Throws
// core::Error with the user's message (no sales, no setting).
std::vector<PlanSoldProduct> PlanSoldProducts(core::DateTime from, core::DateTime to);

struct PlanOrderQuantity {
    std::string St;
    double ZKol = 0, ZSt = 0, DKol = 0, DSt = 0;
};

// The order lines of the period summed per article; empty customer or material: all. Nothing
// when the server refused.
std::optional<std::vector<PlanOrderQuantity>> PlanOpenOrders(core::DateTime from, core::DateTime to,
                                                             const std::string& customer,
                                                             const std::string& material);

// An ordered article as a product: with split on, "B.Z12" is product "B" made by recipe "12"
// (at most 20 characters), "B.7" product "B" without a recipe; otherwise the code as it stands.
void PlanOrderProduct(const std::string& article, bool split, std::string& code,
                      std::string& recipe);

struct PlanRecipe {
    std::string Recipe, Name;
};

// The product's recipes (only the one given when recipe is not empty) by number; nothing when
// they cannot be read.
std::optional<std::vector<PlanRecipe>> PlanProductRecipes(const std::string& product,
                                                          const std::string& recipe);

} // namespace production
