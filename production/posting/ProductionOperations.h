// The production subsystem's server half: the settings save of feature 6/30/311 with its two
// account tables, the expense kind of a material group, the registration of the recipes
// (RecipeStore.h), and the production tables the workstations write through the generic card
// writes, each with its feature's right.
#pragma once
#include <string>
#include <vector>

#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace data {
class Session;
}

namespace production {

// The kinds of the production settings (6, 30, 311, kind) the settings window writes.
const std::vector<int>& ProductionSettingKinds();

struct ProductionAccountRow {
    std::string Smetka;
    std::string Text1;
    std::string ZakrivaSe; // auxiliary rows only
};

struct ProductionSettingsSave {
    std::vector<std::pair<int, std::string>> Settings; // kind, value
    std::vector<ProductionAccountRow> Main;
    bool WithAux = false;
    std::vector<ProductionAccountRow> Aux;
};

// Writes the settings and the account tables in one transaction. Throws core::Error, with
// nothing written, for a kind that is not the window's, a value or row out of bounds, or an
// account twice in one table ("Има повтарящи се редове").
void WriteProductionSettings(data::Session& db, const ProductionSettingsSave& save);

// Registers SaveProductionSettings, Prod_ExpenseKindOfGroup, the recipes (RecipeStore.h), the
// plan, order and order correction (ProductionOrderPosting.h) and the
// write rights of the tables of the calculation items (4/337/3377) and the expense-kind accounts
// (4/337/3363, 3364).
void RegisterProductionOperations(server::TServerMethods1Registry& registry,
                                  server::TableWriteRights& writes);

} // namespace production
