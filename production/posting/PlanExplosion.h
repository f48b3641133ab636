// The preliminary plan's reads on the server: one level of the recipe explosion over bound
// recipe reads, and the stocks and prices the plan compares its needs with.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace production {

// A row of a level to explode: Src names it in the answer.
struct ExplodeInput {
    std::int64_t Src = 0;
    std::string Code, Recipe;
    double Kol = 0;
};

struct ExplodedLine {
    std::int64_t Src = 0;
    std::string ID, ZID, RD;
    double RKOL = 0, Koef = 0, NKol = 0;
    std::string MatName, Mrk, MrName, Smetka;
    bool HasRecipe = false, InMat = false;
};

inline constexpr std::size_t kMaxExplodeRows = 200000;

// The recipe lines of every row: the coefficient is the quantity over the recipe's batch (a batch
// that cannot be read counts as 1) rounded to 6 decimals half to even; NKol the line's gross
// quantity times it. A recipe for 0 adds nothing for its row; refused names the first such.
std::vector<ExplodedLine> ExplodeLevel(data::Session& db, const std::vector<ExplodeInput>& rows,
                                       std::string& refused);

// The stocks at the date by article ("M" of the materials warehouses, "NZP" of the
// work-in-progress ones; lists of codes as typed, each bound) and the prices of the price list.
// Throws core::Error: "Липсва такъв вид цена!" for a price list not in Prices, "Наличностите не
// могат да бъдат прочетени: ..." for a stock that cannot be read.
struct PlanStockTables {
    std::map<std::string, double> Materials, Wip, Prices;
};
PlanStockTables ReadPlanStockTables(data::Session& db, core::DateTime date,
                                    const std::string& materialWarehouses,
                                    const std::string& wipWarehouses, const std::string& priceList);

// Registers Prod_ExplodeLevel, Prod_PlanStocks and Prod_OpenOrderQuantities.
void RegisterPlanOperations(server::TServerMethods1Registry& registry);

} // namespace production
