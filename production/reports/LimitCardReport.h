// The limit card of materials (3/333/3351, 3/338/3351): the needs of the recipes of the
// production orders of a month and unit, scaled by each order's quantity over the recipe's base
// quantity and summed by resource kind and resource (TLimKRUF).
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "production/reports/ProductionListLayout.h"

namespace production {

// A product row of a stored plan or order of the month.
struct MonthOrderRow {
    std::string IzdelieID, ReceptaID, Zveno, Data, NDoc, NRed;
    double Kol = 0;
};

// The product rows of the stored documents of type ned (343 plans, 344 orders) dated in the
// year and month (0: the whole year), of the product and unit when given.
std::vector<MonthOrderRow> MonthOrderRows(int ned, int year, int month, const std::string& product,
                                          const std::string& unit);

struct LimitCardLine {
    std::string Text, Mqrka;
    double Kol = 0;
    bool ZeroRecipe = false; // a recipe of base quantity 0 took part (scaled by 1)
};
// By (resource kind, resource).
using LimitCard = std::map<std::pair<std::string, std::string>, LimitCardLine>;

// The needs of the recipe numbered from 1 up to the first number missing, each scaled by
// Qty / Rec_Kol (by Qty for a recipe of base quantity 0), added into the card; a resource its
// catalogue does not know is named "***". Nothing for a recipe that is not there.
void AddRecipeNeedsToLimitCard(const std::string& Product, const std::string& Recipe, double Qty,
                               LimitCard& card);

class TLimKRUF : public ProductionListLayout {
public:
    explicit TLimKRUF(ui::Component* owner);
};

bool PreviewLimitCard(int Year, int Month, const std::string& Product, const std::string& Unit);
void RunLimitCardReport();

void RegisterLimitCardReport();

} // namespace production
