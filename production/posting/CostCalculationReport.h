// The month's cost calculation of one production account as report rows: one row per department
// and product with its quantity and, per calculation item, the amount per unit and in total.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace production {

struct CostCalculationRows {
    // The item numbers in the order of their columns St<n>Ed / St<n>Ob.
    std::vector<int> Items;
};

// Fills rows (ZvenoID, ZvenoName, IzdelieID, IzdelieText, IzdelieMqrkaText, Kol and the item
// columns) from SebestS / SebStCs; no rows when the month holds none for the account.
CostCalculationRows ReadCostCalculation(data::Session& db, int year, int month,
                                        const std::string& account, data::MemTable& rows);

// The item list as the report reads it: one item number a line.
std::string CostCalculationItemList(const std::vector<int>& items);

} // namespace production
